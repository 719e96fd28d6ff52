/*
 * Turns a side-menu picture's pixels into an owned Windows icon, or returns null when no pixels
 * come back.
 */
#include "resources/icons/menu_icons.h"

#include "resources/icons/icons.h"

namespace icons {

win32::PicturePtr MenuIcon(MenuPicture picture, int size) {
    const Pixels pixels = MenuPicturePixels(picture, size);
    if (pixels.empty()) return nullptr;
    return win32::Picture::FromIcon(MakeIcon(pixels, size));
}

}  // namespace icons
