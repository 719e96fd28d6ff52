#pragma once
// What a skinned button keeps beside its properties: its image, its font,
// its tooltip and its entry among the access-key targets.
#include "controls/my_button.h"
#include "controls/my_button_access_key.h"
#include "controls/my_button_tooltip.h"
#include "win32/gdi.h"
#include "win32/memory_image.h"

namespace controls {

struct MyButton::Impl {
    // Every draw goes here, and a complete draw is then brought to the window in one copy.
    win32::MemoryImage surface;
    win32::Font font;
    ButtonTooltip tooltip;
    AccessKeyTarget accessKey;
    bool painting = false;
};

}  // namespace controls
