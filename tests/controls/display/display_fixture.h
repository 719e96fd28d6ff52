#pragma once
// A hidden parent window for the controls under test, and a reader of what a
// window shows (rendered with WM_PRINTCLIENT into a memory bitmap).
#include <windows.h>

#include <vector>

#include "gdi.h"

namespace displaytest {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

class ParentWindow {
public:
    ParentWindow()
        : hwnd_(CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 640, 480, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr)) {}
    ParentWindow(const ParentWindow&) = delete;
    ParentWindow& operator=(const ParentWindow&) = delete;
    ~ParentWindow() {
        if (hwnd_) DestroyWindow(hwnd_);
    }
    HWND get() const { return hwnd_; }

private:
    HWND hwnd_;
};

// The client area of `window` as the window paints it, row by row.
class ClientPixels {
public:
    explicit ClientPixels(HWND window) {
        RECT r{};
        GetClientRect(window, &r);
        width_ = r.right;
        height_ = r.bottom;
        win32::WindowDC screen(nullptr);
        win32::MemoryDC dc(screen.get());
        win32::Bitmap bitmap(CreateCompatibleBitmap(screen.get(), width_, height_));
        win32::SelectScope select(dc.get(), bitmap.get());
        SendMessageA(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.get()), PRF_CLIENT);
        pixels_.reserve(static_cast<size_t>(width_) * height_);
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) pixels_.push_back(GetPixel(dc.get(), x, y));
    }
    int width() const { return width_; }
    int height() const { return height_; }
    COLORREF at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

    // How many columns of row `y`, from the left, have colour `c`.
    int RunFromLeft(int y, COLORREF c) const {
        int n = 0;
        while (n < width_ && at(n, y) == c) ++n;
        return n;
    }
    // How many rows of column `x`, from the bottom, have colour `c`.
    int RunFromBottom(int x, COLORREF c) const {
        int n = 0;
        while (n < height_ && at(x, height_ - 1 - n) == c) ++n;
        return n;
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<COLORREF> pixels_;
};

inline RECT Bounds(int x, int y, int width, int height) { return RECT{x, y, x + width, y + height}; }

}  // namespace displaytest
