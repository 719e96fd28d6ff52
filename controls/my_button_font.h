#pragma once
// The skinned button's font: its parts as a GDI font at the screen's DPI.
#include "controls/my_button.h"
#include "win32/gdi.h"

namespace controls {

win32::Font MakeButtonFont(const ButtonFont& font);

}  // namespace controls
