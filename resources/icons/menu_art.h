#pragma once
// The side menu's pictures, drawn by code at any size in one flat, softly
// shaded look: navy, blue and green with orange and red accents, as the
// program icon.
#include "resources/icons/icon_art.h"

namespace icons {

enum class MenuPicture {
    Korvane,         // group "Korvane": the program's dial
    Options,         // group "Options": a gear
    InfoAndUpdates,  // group "Info and Updates": a blue circle with a white "i" and a refresh arrow
    RamOptimizer,    // the memory module of the RAM panel
    SystemBoost,     // a lightning bolt
    CacheBoost,      // a hard disk with a speed mark
    Internet,        // a globe
    Lan,             // two computers joined by a cable
    Monitor,         // a window with a bar chart
    Exit,            // a red power button
    Configuration,   // sliders on a tile
    InfoVersion,     // an "i" in a ring
    WebSite,         // a globe with a house
    Guide,           // a book with a question mark
    Donations,       // a heart
};

// The largest picture made: Windows icons go no larger.
constexpr int kMaxMenuPictureSize = 256;

// size x size straight-alpha pixels (0xAARRGGBB, top row first), see-through
// around the drawing. Empty for a size outside 1..kMaxMenuPictureSize or a
// picture that is not one of the above.
Pixels MenuPicturePixels(MenuPicture picture, int size);

}  // namespace icons
