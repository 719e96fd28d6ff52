/*
 * Reads LOGPIXELSY from a window's DC, then from the screen's, and uses 96 when a DC is missing or
 * reports 0.
 */
#include "win32/twips.h"

#include "win32/gdi.h"

namespace win32 {

int ScreenDpi() {
    WindowDC screen(nullptr);
    const int dpi = screen.get() ? GetDeviceCaps(screen.get(), LOGPIXELSY) : 0;
    return dpi > 0 ? dpi : 96;
}

int WindowDpi(HWND window) {
    WindowDC dc(window);
    const int dpi = dc.get() ? GetDeviceCaps(dc.get(), LOGPIXELSY) : 0;
    return dpi > 0 ? dpi : ScreenDpi();
}

}  // namespace win32
