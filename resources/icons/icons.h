#pragma once
// The program icon, the RAM panel's icon and the tray's level pictures as Windows icons.
#include <windows.h>

#include "resources/icons/icon_art.h"
#include "resources/icons/tray_art.h"
#include "win32/picture.h"

namespace icons {

// An icon of size x size pixels from straight-alpha pixels; null on failure.
HICON MakeIcon(const Pixels& pixels, int size);

// Owned pictures, made at the size asked for (32 for the panels, 16 for the tray).
win32::PicturePtr ProgramIcon(int size = 32);
win32::PicturePtr FrameRamIcon(int size = 32);

// The tray pictures, made on demand (16 x 16 and 20 x 20); out-of-range numbers
// take the nearest valid picture.
win32::PicturePtr CpuLoadIcon(int image);
win32::PicturePtr MemoryLevelIcon(int level);

}  // namespace icons
