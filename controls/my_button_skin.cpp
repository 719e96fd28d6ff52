#include "my_button.h"

namespace controls {

win32::PicturePtr DefaultSkinPicture() { return nullptr; }
win32::PicturePtr HandCursorPicture() { return nullptr; }

}  // namespace controls
