#pragma once
// Draws the side menu: the pane, each group's header and body, the entries
// with their icons, and the focus mark. Draws straight onto the DC it is
// given; the control hands it an off-screen one.
#include <windows.h>

#include <vector>

#include "shell/side_menu_layout.h"
#include "shell/side_menu_metrics.h"
#include "shell/side_menu_model.h"

namespace shell {

// What the user is doing, as far as it shows.
struct SideMenuLook {
    MenuSpot hover;          // under the mouse: a lighter, underlined caption
    MenuSpot focus;          // the keyboard's mark
    bool showFocus = false;  // only while the control has the focus
};

void PaintSideMenu(HDC dc, const RECT& client, const std::vector<SideMenuGroup>& groups,
                   const SideMenuLayout& layout, const SideMenuMetrics& metrics, const SideMenuFonts& fonts,
                   const SideMenuLook& look);

}  // namespace shell
