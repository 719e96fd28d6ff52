#pragma once
// What a skinned button keeps beside its properties: its image, its font,
// its tooltip and its entry among the access-key targets.
#include "gdi.h"
#include "memory_image.h"
#include "my_button.h"
#include "my_button_access_key.h"
#include "my_button_tooltip.h"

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
