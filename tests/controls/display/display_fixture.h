#pragma once
// A hidden parent window for the controls under test, and the reader of what a window shows.
#include <windows.h>

#include <vector>

#include "tests/support/client_pixels.h"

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

using testsupport::ClientPixels;

inline RECT Bounds(int x, int y, int width, int height) { return RECT{x, y, x + width, y + height}; }

}  // namespace displaytest
