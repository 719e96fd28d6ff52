#include "win32/timed_window.h"

#include "win32/memory_image.h"
#include "win32/twips.h"

namespace win32 {

void TimedWindow::Unload() {
    if (IsOpen()) DestroyWindow(hwnd());
}

void TimedWindow::Closing() {
    ClosingTimer().SetEnabled(false);
    ReleaseResources();
}

int TimedWindow::Px(int twips) const { return TwipsToPixels(twips, dpi_); }

LRESULT TimedWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        return 1;  // the paint covers everything
    case WM_PAINT:
        PaintBuffered(hwnd(), [this](HDC dc) { Paint(dc); });
        return 0;
    case WM_PRINTCLIENT:
        Paint(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_DESTROY:
        // Unloaded, timed out, closed by the user or with its parent.
        Closing();
        break;
    default:
        break;
    }
    return Window::HandleMessage(message, wParam, lParam);
}

}  // namespace win32
