#pragma once
// A plain top-level window with a gray client area of a size given in twips,
// standing in for the main window that the saved notice opens in. It paints
// through WM_PRINTCLIENT too, so it can be rendered off screen with its children.
#include <windows.h>

#include "win32/gdi.h"
#include "win32/twips.h"
#include "win32/window.h"

namespace shelltest {

class GrayParent final : public win32::Window {
public:
    static constexpr COLORREF kGray = RGB(128, 128, 128);
    // The main window's outer size (9195 x 6730 twips).
    static constexpr int kWidthTwips = 9195, kHeightTwips = 6730;

    // Created shown, without taking the focus.
    void Create(int dpi) {
        RegisterClassOnce("KorvaneTestGrayParent", 0, LoadCursor(nullptr, IDC_ARROW),
                          static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
        const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
        RECT r{0, 0, win32::TwipsToPixels(kWidthTwips, dpi), win32::TwipsToPixels(kHeightTwips, dpi)};
        AdjustWindowRect(&r, style, FALSE);
        CreateAttached(0, "KorvaneTestGrayParent", "Korvane", style, 40, 40, r.right - r.left, r.bottom - r.top,
                       nullptr, nullptr);
        if (hwnd()) ShowWindow(hwnd(), SW_SHOWNOACTIVATE);
    }

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_PRINTCLIENT) {
            RECT r{};
            GetClientRect(hwnd(), &r);
            FillRect(reinterpret_cast<HDC>(wParam), &r, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
            return 0;
        }
        return win32::Window::HandleMessage(message, wParam, lParam);
    }
};

}  // namespace shelltest
