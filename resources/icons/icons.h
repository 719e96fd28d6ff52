#pragma once
// The program icon and the RAM panel's icon as Windows icons.
#include <windows.h>

#include "icon_art.h"
#include "picture.h"

namespace icons {

// An icon of size x size pixels from straight-alpha pixels; null on failure.
HICON MakeIcon(const Pixels& pixels, int size);

// Owned pictures, made at the size asked for (32 for the panels, 16 for the tray).
win32::PicturePtr ProgramIcon(int size = 32);
win32::PicturePtr FrameRamIcon(int size = 32);

}  // namespace icons
