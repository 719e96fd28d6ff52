#pragma once
// The side menu's pictures as Windows icons.
#include "resources/icons/menu_art.h"
#include "win32/picture.h"

namespace icons {

// An owned icon of size x size pixels; null when the picture cannot be made.
win32::PicturePtr MenuIcon(MenuPicture picture, int size);

}  // namespace icons
