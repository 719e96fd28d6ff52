#pragma once
// Owners of the GDI objects and memory DCs that one draw of the skinned
// button creates. They keep a count of the live ones, so a test can show
// that every draw gives back all it took, on every path (the platform's own
// count, GetGuiResources, is not available everywhere).
#include <windows.h>

#include <utility>

namespace controls {

// GDI objects and DCs created by button drawing and not yet deleted.
long LiveDrawObjects();

namespace gdi_count {
void Created();
void Deleted();
}  // namespace gdi_count

// A bitmap or brush created by a draw, deleted with DeleteObject.
template <class H>
class DrawObject {
public:
    explicit DrawObject(H handle = nullptr) : handle_(handle) {
        if (handle_) gdi_count::Created();
    }
    DrawObject(const DrawObject&) = delete;
    DrawObject& operator=(const DrawObject&) = delete;
    ~DrawObject() {
        if (handle_ && DeleteObject(handle_)) gdi_count::Deleted();
    }
    H get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }

private:
    H handle_;
};

// A memory DC created by a draw, deleted with DeleteDC.
class DrawDC {
public:
    explicit DrawDC(HDC reference) : dc_(CreateCompatibleDC(reference)) {
        if (dc_) gdi_count::Created();
    }
    DrawDC(const DrawDC&) = delete;
    DrawDC& operator=(const DrawDC&) = delete;
    ~DrawDC() {
        if (dc_ && DeleteDC(dc_)) gdi_count::Deleted();
    }
    HDC get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }

private:
    HDC dc_;
};

// Selects an object into a DC for a scope; `ok()` tells whether the selection worked.
class Selected {
public:
    Selected(HDC dc, HGDIOBJ object) : dc_(dc), previous_(dc && object ? SelectObject(dc, object) : nullptr) {}
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;
    ~Selected() {
        if (ok()) SelectObject(dc_, previous_);
    }
    bool ok() const { return previous_ != nullptr && previous_ != HGDI_ERROR; }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

}  // namespace controls
