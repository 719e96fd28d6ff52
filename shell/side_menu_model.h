#pragma once
// What the side menu holds: its groups and their entries, in the order added,
// and the spots a user can point at or move the focus mark to.
#include <windows.h>

#include <string>
#include <vector>

namespace shell {

struct SideMenuEntry {
    std::string caption;
    std::string description;  // the status text while the entry is pointed at or focused
    bool link = false;        // opens a web page: drawn with an outward arrow after the caption
    bool bold = false;
    bool enabled = true;      // a disabled entry is drawn grey and answers nothing
    HICON icon = nullptr;     // not owned
};

struct SideMenuGroup {
    std::string caption;
    bool special = false;  // the main group: dark header over a lighter body
    bool expanded = true;
    HICON icon = nullptr;  // not owned
    std::vector<SideMenuEntry> entries;
};

// A group's header (entry kHeader) or one of its entries; group -1 is nothing.
struct MenuSpot {
    static constexpr int kHeader = -1;
    int group = -1;
    int entry = kHeader;

    bool IsNone() const { return group < 0; }
    bool IsHeader() const { return group >= 0 && entry == kHeader; }
    bool IsEntry() const { return group >= 0 && entry >= 0; }
    bool operator==(const MenuSpot&) const = default;
};

// The spots Up and Down step through, top to bottom: every header, and the
// enabled entries of the open groups.
inline std::vector<MenuSpot> FocusStops(const std::vector<SideMenuGroup>& groups) {
    std::vector<MenuSpot> stops;
    for (int g = 0; g < static_cast<int>(groups.size()); ++g) {
        stops.push_back({g, MenuSpot::kHeader});
        if (!groups[g].expanded) continue;
        for (int e = 0; e < static_cast<int>(groups[g].entries.size()); ++e)
            if (groups[g].entries[e].enabled) stops.push_back({g, e});
    }
    return stops;
}

}  // namespace shell
