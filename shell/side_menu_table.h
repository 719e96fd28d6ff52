#pragma once
// What the main window's side menu holds and what each entry does.
#include <array>
#include <cstdint>

#include "optimizer/panel_stack.h"

namespace shell {

enum class MenuAction { ShowPanel, Exit, Info, Browse };

struct MenuGroup {
    const char* caption;
    std::int32_t style;  // 0 the main group, 1 the others
    int picture;         // in ImageList1, from 1
};

struct MenuEntry {
    int group;
    const char* caption;
    const char* description;
    int picture;  // in ImageList2, from 1
    std::int32_t link;
    MenuAction action;
    optimizer::PanelId panel;  // for ShowPanel
    const char* path;          // for Browse: after the product host
};

extern const std::array<MenuGroup, 3> kMenuGroups;
extern const std::array<MenuEntry, 12> kMenuEntries;

// The entry of (group, entry), both from 0 in the order added; null for a pair not in the menu.
const MenuEntry* FindMenuEntry(int group, int entry);

}  // namespace shell
