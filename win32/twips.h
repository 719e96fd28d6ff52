#pragma once
// Form units to pixels: 1440 twips per logical inch, so 15 twips per pixel at 96 DPI.
#include <windows.h>

namespace win32 {

constexpr int kTwipsPerInch = 1440;

// Rounded to the nearest pixel.
constexpr int TwipsToPixels(int twips, int dpi) {
    const long long scaled = static_cast<long long>(twips) * dpi;
    return static_cast<int>(scaled >= 0 ? (scaled + kTwipsPerInch / 2) / kTwipsPerInch
                                        : -((-scaled + kTwipsPerInch / 2) / kTwipsPerInch));
}

constexpr int PixelsToTwips(int pixels, int dpi) { return dpi ? pixels * kTwipsPerInch / dpi : 0; }

// Logical pixels per inch of the screen (96 unless the user scaled it and the program is DPI-aware).
int ScreenDpi();
// Logical pixels per inch of the device `window` draws on; the screen's when it has none.
int WindowDpi(HWND window);

}  // namespace win32
