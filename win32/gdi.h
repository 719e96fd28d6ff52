#pragma once
// Owners of GDI objects and device contexts, released on every path.
#include <windows.h>

#include <atomic>
#include <type_traits>
#include <utility>

namespace win32 {

namespace gdi_count {
// Kept in the header: programs that use only these owners link nothing more.
inline std::atomic<long> owned{0};
inline void Taken() { ++owned; }
inline void Given() { --owned; }
}  // namespace gdi_count

// GDI objects and memory DCs that the owners below hold now. An object counts
// from the moment an owner takes it until its deletion succeeds, so a test can
// show that a draw gives back all it took, on every path (the platform's own
// count, GetGuiResources, is not available everywhere).
inline long OwnedGdiObjects() { return gdi_count::owned.load(); }

// Takes `font` out of the measuring DC (font.h) before it is deleted.
void DeselectMeasuringFont(HFONT font);

// A GDI object (pen, brush, bitmap, font, region) deleted with DeleteObject.
template <class H>
class GdiObject {
public:
    GdiObject() = default;
    explicit GdiObject(H handle) : handle_(handle) {
        if (handle_) gdi_count::Taken();
    }
    GdiObject(GdiObject&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    GdiObject& operator=(GdiObject&& other) noexcept {
        if (this != &other) {
            Delete();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    ~GdiObject() { Delete(); }

    H get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }
    void Reset(H handle = nullptr) {
        Delete();
        handle_ = handle;
        if (handle_) gdi_count::Taken();
    }
    // Hands the object over; it is no longer counted here.
    H Release() {
        if (handle_) gdi_count::Given();
        return std::exchange(handle_, nullptr);
    }

private:
    void Delete() {
        if constexpr (std::is_same_v<H, HFONT>) {
            if (handle_) DeselectMeasuringFont(handle_);
        }
        if (handle_ && DeleteObject(handle_)) gdi_count::Given();
        handle_ = nullptr;
    }

    H handle_ = nullptr;
};

using Bitmap = GdiObject<HBITMAP>;
using Brush = GdiObject<HBRUSH>;
using Pen = GdiObject<HPEN>;
using Font = GdiObject<HFONT>;
using Region = GdiObject<HRGN>;

// A memory DC compatible with `reference` (the screen when null), deleted with DeleteDC.
class MemoryDC {
public:
    explicit MemoryDC(HDC reference = nullptr) : dc_(CreateCompatibleDC(reference)) {
        if (dc_) gdi_count::Taken();
    }
    MemoryDC(const MemoryDC&) = delete;
    MemoryDC& operator=(const MemoryDC&) = delete;
    ~MemoryDC() {
        if (dc_ && DeleteDC(dc_)) gdi_count::Given();
    }
    HDC get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }

private:
    HDC dc_;
};

// GetDC / ReleaseDC of a window (the screen when null).
class WindowDC {
public:
    explicit WindowDC(HWND window) : window_(window), dc_(GetDC(window)) {}
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    ~WindowDC() {
        if (dc_) ReleaseDC(window_, dc_);
    }
    HDC get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// BeginPaint / EndPaint.
class PaintDC {
public:
    explicit PaintDC(HWND window) : window_(window), dc_(BeginPaint(window, &ps_)) {}
    PaintDC(const PaintDC&) = delete;
    PaintDC& operator=(const PaintDC&) = delete;
    ~PaintDC() { EndPaint(window_, &ps_); }
    HDC get() const { return dc_; }
    const RECT& dirty() const { return ps_.rcPaint; }

private:
    HWND window_;
    PAINTSTRUCT ps_{};
    HDC dc_;
};

// Selects an object into a DC and puts the previous one back when leaving the
// scope; `ok()` tells whether the selection worked.
class SelectScope {
public:
    SelectScope(HDC dc, HGDIOBJ object) : dc_(dc), previous_(dc && object ? SelectObject(dc, object) : nullptr) {}
    SelectScope(const SelectScope&) = delete;
    SelectScope& operator=(const SelectScope&) = delete;
    ~SelectScope() {
        if (ok()) SelectObject(dc_, previous_);
    }
    bool ok() const { return previous_ != nullptr && previous_ != HGDI_ERROR; }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

}  // namespace win32
