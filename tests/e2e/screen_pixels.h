#pragma once
// What the screen shows of a window of another process, pixel by pixel, as
// a user sees it: read from the screen, not drawn again for the question.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "win32/gdi.h"

namespace e2e {

struct ScreenPixels {
    int width = 0, height = 0;
    std::vector<COLORREF> pixels;  // row by row, as RGB(r, g, b) gives them

    COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool operator==(const ScreenPixels&) const = default;
};

// The window's rectangle on the screen (its frame included for a top-level window).
inline ScreenPixels OnScreen(HWND w) {
    RECT r{};
    GetWindowRect(w, &r);
    ScreenPixels shot;
    shot.width = r.right - r.left;
    shot.height = r.bottom - r.top;
    win32::WindowDC screen(nullptr);
    win32::MemoryDC dc(screen.get());
    win32::Bitmap bitmap(CreateCompatibleBitmap(screen.get(), shot.width, shot.height));
    win32::SelectScope hold(dc.get(), bitmap.get());
    BitBlt(dc.get(), 0, 0, shot.width, shot.height, screen.get(), r.left, r.top, SRCCOPY);
    shot.pixels.reserve(static_cast<size_t>(shot.width) * shot.height);
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) shot.pixels.push_back(GetPixel(dc.get(), x, y));
    return shot;
}

// How many pixels differ, and where the first one is.
inline std::string Differences(const ScreenPixels& seen, const ScreenPixels& expected) {
    if (seen.width != expected.width || seen.height != expected.height) return "the sizes differ";
    int count = 0;
    char first[96] = {};
    for (int y = 0; y < seen.height; ++y)
        for (int x = 0; x < seen.width; ++x)
            if (seen.At(x, y) != expected.At(x, y) && !count++)
                std::snprintf(first, sizeof first, ", the first at (%d, %d): %06lx where %06lx belongs", x, y,
                              static_cast<unsigned long>(seen.At(x, y)),
                              static_cast<unsigned long>(expected.At(x, y)));
    return std::to_string(count) + " pixels differ" + first;
}

// Lets the program of `w` handle what it was sent and paint what it must.
inline void Settle(HWND w) {
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(w, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored);
    RedrawWindow(w, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    SendMessageTimeoutA(w, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored);
}

}  // namespace e2e
