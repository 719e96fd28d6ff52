// The side menu from the keyboard: each entry that leads to a panel brings
// that panel up (it and the panels below it in the stack shown, those above
// hidden), and the status line says what the marked entry is for.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "tests/e2e/panels.h"
#include "tests/e2e/program_driver.h"
#include "tests/e2e/remote_reading.h"
#include "tests/e2e/side_menu_keys.h"

namespace {

using e2e::ProgramCopy;
using e2e::RunningProgram;

struct PanelEntry {
    const char* entry;
    int stop;  // headers and entries from the first header, which is 0
    int panel;  // place in the stack, bottom first
    const char* status;
};

// Visited out of order, so that every choice follows a panel above and below it.
constexpr PanelEntry kVisits[] = {
    {"Defrag Activity Monitor", 6, 6, "Analysis Defrag activity"},
    {"Ram Optimizer", 1, 0, "Defragmentation RAM and SwapFile "},
    {"LAN Optimizer", 5, 4, "LAN Network optimization"},
    {"System Boost", 2, 1, "Increases a Windows Performances"},
    {"Configuration", 9, 5, "Program Options"},
    {"Cache Boost", 3, 2, "Increases Hard Disk access speed"},
    {"Internet Acceleration", 4, 3, "Internet Connections optimization"},
    {"Ram Optimizer", 1, 0, "Defragmentation RAM and SwapFile "},
};

std::string ShownUpTo(int panel) {
    std::string titles;
    for (int i = 0; i <= panel; ++i) {
        if (i) titles += " | ";
        titles += e2e::kPanelTitles[i];
    }
    return titles;
}

TEST(SideMenuPanels, EachEntryBringsItsPanelUpAndTheStatusLineFollowsTheMark) {
    ProgramCopy copy("Korvane Menu");
    RunningProgram program(copy);
    ASSERT_NE(program.window(), nullptr);
    const e2e::SideMenuKeys menu(program);
    ASSERT_NE(menu.window(), nullptr);
    HWND bar = RunningProgram::FindClassIn(program.window(), STATUSCLASSNAMEA);
    // The splash lies above the main window for its first seconds.
    ASSERT_TRUE(e2e::WaitUntil([&] { return program.Splash() == nullptr; }, 10000));

    for (const PanelEntry& visit : kVisits) {
        SCOPED_TRACE(visit.entry);
        menu.Choose(visit.stop);
        EXPECT_EQ(e2e::VisiblePanels(program), ShownUpTo(visit.panel));
        EXPECT_EQ(e2e::PanelOnScreen(program), e2e::kPanelTitles[visit.panel]);
        EXPECT_EQ(e2e::StatusBarText(bar), visit.status);
    }

    // Marking an entry without choosing it: the status line says what it is for; the panel stays.
    menu.Choose(5);
    menu.Mark(7);
    EXPECT_EQ(e2e::StatusBarText(bar), "End Korvane");
    EXPECT_EQ(e2e::PanelOnScreen(program), "LAN Optimizer");
    EXPECT_EQ(e2e::VisiblePanels(program), ShownUpTo(4));
}

}  // namespace
