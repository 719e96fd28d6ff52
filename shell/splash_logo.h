#pragma once
// The splash's logo, drawn by code at whatever size its box has: a speed dial
// with its needle in the red, and the word "Korvane" in bold beside it over a
// bar that runs from green to red like the dial.
#include <windows.h>

#include "win32/gdi.h"

namespace shell {

// The logo on a white ground, width x height pixels; null when GDI has no room.
win32::Bitmap MakeSplashLogo(int width, int height);

}  // namespace shell
