#pragma once
// Where the side menu draws each part, in client pixels: the groups stacked
// from the top in the order added, each a header and, while open, a body with
// one row per entry. An entry answers the mouse over its icon and caption
// only, as the links of a page do, not over the empty rest of its row.
#include <windows.h>

#include <vector>

#include "shell/side_menu_metrics.h"
#include "shell/side_menu_model.h"

namespace shell {

struct SideMenuEntryPlace {
    RECT row{};      // the whole width of the body
    RECT hit{};      // icon and caption (and a link's arrow), a little padded
    RECT icon{};
    RECT caption{};  // the text box, no wider than the caption or the room there is
};

struct SideMenuGroupPlace {
    RECT header{};
    RECT body{};  // empty while the group is closed
    RECT icon{};
    RECT caption{};
    RECT chevron{};
    std::vector<SideMenuEntryPlace> entries;  // all empty while the group is closed
};

class SideMenuLayout {
public:
    SideMenuLayout() = default;
    SideMenuLayout(const std::vector<SideMenuGroup>& groups, const SideMenuMetrics& metrics,
                   const SideMenuFonts& fonts, int width);

    int GroupCount() const { return static_cast<int>(groups_.size()); }
    const SideMenuGroupPlace& Group(int group) const { return groups_[group]; }
    // Empty for an index out of range.
    RECT HeaderRect(int group) const;
    // Where the entry answers; empty while its group is closed or for an index out of range.
    RECT EntryRect(int group, int entry) const;
    // The header or shown entry under `p`, enabled or not; nothing elsewhere.
    MenuSpot HitTest(POINT p) const;
    // Below the last group's box, the bottom margin included.
    int Bottom() const { return bottom_; }

private:
    std::vector<SideMenuGroupPlace> groups_;
    int bottom_ = 0;
};

}  // namespace shell
