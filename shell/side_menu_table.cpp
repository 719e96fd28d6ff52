/*
 * Holds the side menu's contents as two fixed tables, groups and entries, and finds an entry by
 * its group and its place within that group. An entry names its group by the group's index in
 * kMenuGroups, and FindMenuEntry walks kMenuEntries in table order, counting only the rows of the
 * asked group.
 */
#include "shell/side_menu_table.h"

namespace shell {

using optimizer::PanelId;

// The index of a row here is the group number that entries carry in their first field.
const std::array<MenuGroup, 3> kMenuGroups = {{
    {"Korvane", 0, 1},
    {"Options", 1, 6},
    {"Info and Updates", 1, 5},
}};

// Within a group, rows count in the order they appear here, so moving a row changes which entry a
// (group, entry) pair finds.
const std::array<MenuEntry, 12> kMenuEntries = {{
    {0, "Ram Optimizer", "Defragmentation RAM and SwapFile ", 6, 0, MenuAction::ShowPanel, PanelId::FrameRAM, ""},
    {0, "System Boost", "Increases a Windows Performances", 19, 0, MenuAction::ShowPanel, PanelId::FrameSYS, ""},
    {0, "Cache Boost", "Increases Hard Disk access speed", 16, 0, MenuAction::ShowPanel, PanelId::FrameCACHE, ""},
    {0, "Internet Acceleration", "Internet Connections optimization", 15, 0, MenuAction::ShowPanel,
     PanelId::FrameINTERNET, ""},
    {0, "LAN Optimizer", "LAN Network optimization", 17, 0, MenuAction::ShowPanel, PanelId::FrameLAN, ""},
    {0, "Defrag Activity Monitor", "Analysis Defrag activity", 21, 0, MenuAction::ShowPanel, PanelId::FrameMonitor,
     ""},
    {0, "Exit", "End Korvane", 3, 0, MenuAction::Exit, PanelId::FrameRAM, ""},
    {1, "Configuration", "Program Options", 20, 0, MenuAction::ShowPanel, PanelId::FrameCONFIG, ""},
    {2, "Info version", "Korvane version info", 8, 0, MenuAction::Info, PanelId::FrameRAM, ""},
    {2, "Web Site", "Click to visit internet site", 12, 1, MenuAction::Browse, PanelId::FrameRAM,
     "/korvane/index_en.htm"},
    {2, "On-line Guide", "On-line Guide of Korvane", 5, 1, MenuAction::Browse, PanelId::FrameRAM,
     "/korvane/istruzioni_en.htm"},
    {2, "Make Donations", "Visit the page of Donations", 7, 1, MenuAction::Browse, PanelId::FrameRAM,
     "/donations/donazioni.htm"},
}};

// For example, (2, 1) skips the eight rows of groups 0 and 1, counts "Info version" as 0 and
// returns "Web Site"; a group outside 0 to 2 or a negative entry finds nothing.
const MenuEntry* FindMenuEntry(int group, int entry) {
    int index = 0;
    for (const MenuEntry& e : kMenuEntries) {
        if (e.group != group) continue;
        // The post-increment compares first and then counts, so only rows of the asked group
        // advance the index.
        if (index++ == entry) return &e;
    }
    return nullptr;
}

}  // namespace shell
