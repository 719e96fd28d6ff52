// The tray menu as a user meets it: the entries where the menu shows them, each
// chosen once through the icon's right click, and what each one does.
#include <gtest/gtest.h>
#include <windows.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "app/main_window.h"
#include "shell/mdi_form1.h"
#include "tests/shell/optimizer_on_fakes.h"
#include "tests/support/temp_folder.h"

namespace shell {
namespace {

using optimizer::PanelId;
using namespace optimizer::testing;
using namespace shell::testing;

// The pop-up menu as the platform runs it, without a screen: the entry is
// picked by where it stands in the menu handed over (a path of positions, the
// sub-menu's after the top level's), and its command id is the answer. A
// separator, a sub-menu or a greyed entry cannot be chosen. While the menu is
// open, pending messages run, as in the platform's own loop.
class ChooseByPosition final : public TrayMenuPopup {
public:
    std::vector<int> at;     // nothing chosen when empty
    HMENU shownMenu = nullptr;
    std::string caption;     // the caption found at `at`
    int shown = 0;

    UINT Track(HMENU menu, HWND) override {
        ++shown;
        shownMenu = menu;
        caption.clear();
        for (MSG msg; PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE);) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (at.empty()) return 0;
        HMENU owner = menu;
        for (size_t i = 0; owner && i + 1 < at.size(); ++i) owner = GetSubMenu(owner, at[i]);
        if (!owner) return 0;
        char text[64] = {};
        GetMenuStringA(owner, static_cast<UINT>(at.back()), text, sizeof text, MF_BYPOSITION);
        caption = text;
        const UINT state = GetMenuState(owner, static_cast<UINT>(at.back()), MF_BYPOSITION);
        if (state == static_cast<UINT>(-1) || (state & (MF_SEPARATOR | MF_POPUP | MF_GRAYED | MF_DISABLED)))
            return 0;
        return GetMenuItemID(owner, at.back());
    }
};

class TrayMenuEntriesTest : public ::testing::Test, protected FakeMachine {
protected:
    ChooseByPosition trayMenu;
    // A fresh program folder with a blank in its name: no option file from another test.
    testsupport::TempFolder folder{"Korvane Tray Menu"};
    std::shared_ptr<std::deque<int>> cpuLoads = std::make_shared<std::deque<int>>(std::deque<int>{3});
    std::unique_ptr<app::Optimizer> optimizer;
    std::unique_ptr<MDIForm1> main;
    int ended = 0;

    void SetUp() override {
        // Enough memory in use and a processor quiet enough for the automatic
        // rule with its default thresholds (60 and 5).
        memory.SetLoad(70);
        optimizer = OptimizerOnFakes(*this, [this] { return folder.path(); }, cpuLoads);
        main = std::make_unique<app::MainWindow>(*optimizer, MainSeams{&messages, nullptr, &trayMenu});
        main->Ended = [this] { ++ended; };
        ASSERT_TRUE(main->Load());
        // The test delivers every tick itself, so that none comes where it is not expected.
        ramdef().Timer1.SetEnabled(false);
        TimerEvent(optimizer::RamDef::kTimer1);
    }
    void TearDown() override {
        main.reset();
        optimizer.reset();
    }

    optimizer::RamDef& ramdef() { return optimizer->window(); }
    // A timer's event, as the platform delivers it.
    void TimerEvent(UINT_PTR id) { SendMessageA(ramdef().hwnd(), WM_TIMER, id, 0); }
    // A right click on the icon, as the notification area reports it, with the
    // entry at `at` chosen in the menu it opens.
    void Choose(std::vector<int> at) {
        trayMenu.at = std::move(at);
        SendMessageA(ramdef().Pic1().hwnd(), WM_MOUSEMOVE, 0, WM_RBUTTONUP);
    }
    // The panel seen: the highest visible one of the stack.
    PanelId Seen() {
        PanelId seen = PanelId::FrameRAM;
        for (PanelId p : optimizer::PanelStack)
            if (ramdef().panel(p).Visible()) seen = p;
        return seen;
    }
    bool Shown() { return IsWindowVisible(main->hwnd()) != FALSE; }
    std::vector<std::string> TakeLog() {
        std::vector<std::string> lines;
        optimizer::ListBox& list = ramdef().ListMonitor;
        for (int i = 0; i < list.ListCount(); ++i) lines.push_back(list.List(i));
        list.Clear();
        return lines;
    }
    void ForgetEffects() {
        TakeLog();
        purgeMemory.claims.clear();
        purgeMemory.released = 0;
        launcher.started.clear();
        messages.shown.clear();
    }
    bool IconRemoved() {
        for (const auto& sent : notifyArea.sent)
            if (sent.message == NIM_DELETE) return true;
        return false;
    }
};

TEST_F(TrayMenuEntriesTest, TheMenuOpensWithEveryEntryInItsPlace) {
    Choose({});
    ASSERT_EQ(trayMenu.shown, 1);
    HMENU menu = trayMenu.shownMenu;
    ASSERT_NE(menu, nullptr);
    HMENU options = GetSubMenu(menu, 8);
    ASSERT_NE(options, nullptr) << "\"Options\" opens a sub-menu";
    const struct {
        HMENU owner;
        int position;
        const char* caption;  // null for a separator
    } rows[] = {
        {menu, 0, "- Korvane -"},     {menu, 1, nullptr},         {menu, 2, "Hide"},
        {menu, 3, "Show"},            {menu, 4, nullptr},         {menu, 5, "Fast Defrag"},
        {menu, 6, "Defrag"},          {menu, 7, nullptr},         {menu, 8, "Options"},
        {options, 0, "Configuration"}, {options, 1, nullptr},     {options, 2, "Disable Auto-Defrag"},
        {menu, 9, "Defrag Activity"}, {menu, 10, nullptr},        {menu, 11, "Exit"},
    };
    EXPECT_EQ(GetMenuItemCount(menu), 12);
    EXPECT_EQ(GetMenuItemCount(options), 3);
    for (const auto& row : rows) {
        const std::string where =
            std::string(row.owner == options ? "\"Options\", position " : "position ") + std::to_string(row.position);
        char text[64] = {};
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STATE;
        ASSERT_TRUE(GetMenuItemInfoA(row.owner, static_cast<UINT>(row.position), TRUE, &info)) << where;
        if (!row.caption) {
            EXPECT_TRUE(info.fType & MFT_SEPARATOR) << where << " is a separator";
            continue;
        }
        EXPECT_FALSE(info.fType & MFT_SEPARATOR) << where;
        GetMenuStringA(row.owner, static_cast<UINT>(row.position), text, sizeof text, MF_BYPOSITION);
        EXPECT_STREQ(text, row.caption) << where;
        EXPECT_FALSE(info.fState & MFS_GRAYED) << row.caption << " can be chosen";
        EXPECT_EQ((info.fState & MFS_DEFAULT) != 0, row.position == 0 && row.owner == menu)
            << row.caption << ": only \"- Korvane -\" is the bold default";
        EXPECT_EQ((info.fState & MFS_CHECKED) != 0, std::string(row.caption) == "Disable Auto-Defrag")
            << row.caption << ": only \"Disable Auto-Defrag\" is marked while automatic purging is off";
    }
}

TEST_F(TrayMenuEntriesTest, EveryEntryChosenFromTheMenuDoesWhatItsCaptionSays) {
    enum class Purge { None, Fast, Normal };
    constexpr const char* kFastManual = "14:03:07      Fast-Defrag         Manual        70%     3%";
    constexpr const char* kNormalManual = "14:03:07     Norm.-Defrag        Manual        70%     3%";
    constexpr const char* kFastAutomatic = "14:03:07      Fast-Defrag       Automatic      70%     3%";
    constexpr const char* kOn = "14:03:07     ---- Automatic Defrag ACTIVATED ----";
    constexpr const char* kOff = "14:03:07     ---- Automatic Defrag NOT ACTIVATED -----";
    const struct {
        std::vector<int> at;  // where the entry stands: top level, then in "Options"
        const char* caption;
        bool shownBefore;
        PanelId before;
        bool shownAfter;
        PanelId after;
        Purge purge;
        const char* logged;  // the line the choice writes, or ""
        bool autoOn;         // automatic purging afterwards
        bool asked;          // the exit question, answered No
    } rows[] = {
        {{0}, "- Korvane -", true, PanelId::FrameRAM, true, PanelId::FrameRAM, Purge::None, "", false, false},
        {{2}, "Hide", true, PanelId::FrameMonitor, false, PanelId::FrameMonitor, Purge::None, "", false, false},
        {{3}, "Show", false, PanelId::FrameMonitor, true, PanelId::FrameRAM, Purge::None, "", false, false},
        {{5}, "Fast Defrag", true, PanelId::FrameRAM, true, PanelId::FrameRAM, Purge::Fast, kFastManual, false,
         false},
        {{6}, "Defrag", false, PanelId::FrameRAM, false, PanelId::FrameRAM, Purge::Normal, kNormalManual, false,
         false},
        {{8, 0}, "Configuration", false, PanelId::FrameRAM, true, PanelId::FrameCONFIG, Purge::None, "", false,
         false},
        {{8, 2}, "Disable Auto-Defrag", true, PanelId::FrameCONFIG, true, PanelId::FrameCONFIG, Purge::None, kOn,
         true, false},
        {{9}, "Defrag Activity", false, PanelId::FrameRAM, true, PanelId::FrameMonitor, Purge::None, "", true,
         false},
        {{8, 2}, "Disable Auto-Defrag", false, PanelId::FrameSYS, false, PanelId::FrameSYS, Purge::None, kOff,
         false, false},
        {{11}, "Exit", true, PanelId::FrameLAN, true, PanelId::FrameLAN, Purge::None, "", false, true},
    };
    messages.answer = IDNO;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.caption);
        row.shownBefore ? main->ShowNormal() : main->Hide();
        main->ShowPanel(row.before);
        ForgetEffects();

        Choose(row.at);
        EXPECT_EQ(trayMenu.caption, row.caption) << "the entry at its place in the menu";
        EXPECT_EQ(Shown(), row.shownAfter);
        EXPECT_EQ(PanelName(Seen()), PanelName(row.after));

        if (row.purge == Purge::Fast) {
            EXPECT_EQ(purgeMemory.claims, (std::vector<std::size_t>{80'000'000, 80'000'000, 64'000'000}))
                << "the buffers for 1000 MB";
            EXPECT_EQ(purgeMemory.released, 3);
        } else {
            EXPECT_TRUE(purgeMemory.claims.empty()) << "no fast purge";
        }
        if (row.purge == Purge::Normal) {
            ASSERT_EQ(launcher.started.size(), 1u);
            EXPECT_EQ(launcher.started[0].path, folder.path() + "\\Data\\zelram.exe");
            EXPECT_EQ(launcher.started[0].commandLine, "\"" + folder.path() + "\\Data\\zelram.exe\"")
                << "the path quoted, no arguments";
            EXPECT_EQ(launcher.started[0].show, SW_HIDE);
        } else {
            EXPECT_TRUE(launcher.started.empty()) << "no purge tool started";
        }
        EXPECT_EQ(TakeLog(), std::string(row.logged).empty() ? std::vector<std::string>{}
                                                             : std::vector<std::string>{row.logged});

        EXPECT_EQ(ramdef().Check2.Value(), row.autoOn ? 1 : 0) << "\"Activate Automatic Defrag\"";
        EXPECT_EQ(GetMenuState(GetSubMenu(trayMenu.shownMenu, 8), 2, MF_BYPOSITION) & MF_CHECKED,
                  row.autoOn ? 0u : static_cast<UINT>(MF_CHECKED))
            << "the mark of \"Disable Auto-Defrag\" while automatic purging is off";

        if (row.asked) {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].text, "You want to exit from Korvane?");
            EXPECT_EQ(messages.shown[0].caption, "Korvane2");
            EXPECT_EQ(messages.shown[0].type, static_cast<UINT>(MB_YESNO));
        } else {
            EXPECT_TRUE(messages.shown.empty());
        }
        EXPECT_TRUE(main->IsLoaded());
        EXPECT_EQ(ended, 0);
        EXPECT_FALSE(IconRemoved()) << "the program goes on in the tray";

        // The rule, once the busy period is over: a tick with 70 % in use and
        // 3 % processor load purges exactly while automatic purging is on.
        ForgetEffects();
        TimerEvent(optimizer::RamDef::kTimerStart);
        TimerEvent(optimizer::RamDef::kTimerDefrag);
        TimerEvent(optimizer::RamDef::kTimer1);
        EXPECT_EQ(TakeLog(), row.autoOn ? std::vector<std::string>{kFastAutomatic} : std::vector<std::string>{})
            << "the automatic rule";
        EXPECT_EQ(purgeMemory.claims.size(), row.autoOn ? 3u : 0u) << "the automatic rule";
    }

    // "Exit" answered Yes ends the program, the tray icon taken away first.
    messages.answer = IDYES;
    messages.shown.clear();
    Choose({11});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "You want to exit from Korvane?");
    EXPECT_FALSE(main->IsLoaded());
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(IconRemoved());
}

}  // namespace
}  // namespace shell
