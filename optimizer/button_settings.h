#pragma once
// What a skinned button of the layout starts from: the settings its form
// stores, the layout entry's font among them.
#include "controls/my_button.h"
#include "controls/property_bag.h"
#include "optimizer/form_kit.h"

namespace optimizer {

// A layout font in the button's own terms (face, points, style).
controls::ButtonFont ButtonFontOf(const win32::FontSpec& font);

// A new button's settings (its name as text, the default skin) with the entry's font.
controls::PropertyBag ButtonSettings(const ControlSpec& layout);

}  // namespace optimizer
