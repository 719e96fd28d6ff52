#pragma once
// The skinned button's font: its parts as a GDI font at the screen's DPI.
#include "gdi.h"
#include "my_button.h"

namespace controls {

win32::Font MakeButtonFont(const ButtonFont& font);

}  // namespace controls
