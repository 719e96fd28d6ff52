#pragma once
// What the splash and info window tests look at: a window's client area as
// it renders (with its children) and as the screen shows it, the ink found in
// a part of it, window texts, and a message pump that waits for a window to go.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/message_pump.h"
#include "tests/support/window_render.h"
#include "win32/dib.h"
#include "win32/gdi.h"

namespace shelltest {

// Pixels of a window's client area, as RGB(r, g, b) gives them.
class Shot {
public:
    // The client area drawn through WM_PRINTCLIENT, its children over it.
    static Shot Rendered(HWND window) {
        Shot shot;
        win32::Bitmap bitmap = testsupport::RenderClient(window, shot.width_, shot.height_);
        shot.Read(bitmap.get());
        return shot;
    }
    // The screen where the client area lies; the window must be on top.
    static Shot OnScreen(HWND window) {
        Shot shot;
        RECT r{};
        GetClientRect(window, &r);
        shot.width_ = r.right;
        shot.height_ = r.bottom;
        POINT corner{0, 0};
        ClientToScreen(window, &corner);
        win32::WindowDC screen(nullptr);
        win32::MemoryDC dc(screen.get());
        win32::Bitmap bitmap(CreateCompatibleBitmap(screen.get(), shot.width_, shot.height_));
        {
            win32::SelectScope hold(dc.get(), bitmap.get());
            BitBlt(dc.get(), 0, 0, shot.width_, shot.height_, screen.get(), corner.x, corner.y, SRCCOPY);
        }
        shot.Read(bitmap.get());
        return shot;
    }

    int width() const { return width_; }
    int height() const { return height_; }
    COLORREF At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const std::vector<COLORREF>& pixels() const { return pixels_; }

    // The pixels of `area` that `ink` accepts: how many, and their bounding box.
    int Count(const RECT& area, const std::function<bool(COLORREF)>& ink) const {
        int n = 0;
        Visit(area, ink, [&](int, int) { ++n; });
        return n;
    }
    RECT Box(const RECT& area, const std::function<bool(COLORREF)>& ink) const {
        RECT box{width_, height_, -1, -1};
        Visit(area, ink, [&](int x, int y) {
            box.left = std::min<LONG>(box.left, x);
            box.top = std::min<LONG>(box.top, y);
            box.right = std::max<LONG>(box.right, x + 1);
            box.bottom = std::max<LONG>(box.bottom, y + 1);
        });
        return box.right < 0 ? RECT{} : box;
    }

private:
    void Read(HBITMAP bitmap) {
        BITMAPINFO bi = win32::TopDownDib(width_, height_, 32);
        std::vector<std::uint32_t> bgra(static_cast<size_t>(width_) * height_);
        win32::WindowDC screen(nullptr);
        GetDIBits(screen.get(), bitmap, 0, height_, bgra.data(), &bi, DIB_RGB_COLORS);
        pixels_.reserve(bgra.size());
        for (std::uint32_t v : bgra) pixels_.push_back(RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF));
    }
    void Visit(const RECT& area, const std::function<bool(COLORREF)>& ink,
               const std::function<void(int, int)>& found) const {
        for (int y = std::max<int>(area.top, 0); y < std::min<int>(area.bottom, height_); ++y)
            for (int x = std::max<int>(area.left, 0); x < std::min<int>(area.right, width_); ++x)
                if (ink(At(x, y))) found(x, y);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<COLORREF> pixels_;
};

// Puts the top-level window that holds `window` above all others and lets
// everything on it paint, so the screen can be read there.
inline void BringToScreen(HWND window) {
    HWND top = GetAncestor(window, GA_ROOT);
    SetWindowPos(top, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

inline std::string TextOf(HWND window) {
    char text[256] = {};
    SendMessageA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
}

using testsupport::PumpUntil;

// Whether the thread's message loop has been told to end (the message is taken).
inline bool QuitPosted() {
    MSG msg;
    return PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
}

}  // namespace shelltest
