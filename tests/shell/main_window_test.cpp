// The main window: its load, the side menu's entries and what they do, the
// status line, the size rule and the unload.
#include "app/main_window.h"
#include "shell/mdi_form1.h"

#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "tests/optimizer/raise_event.h"
#include "tests/shell/optimizer_on_fakes.h"
#include "tests/support/temp_folder.h"
#include "win32/twips.h"

namespace shell {
namespace {

using optimizer::PanelId;
using namespace optimizer::testing;
using namespace shell::testing;

// Chooses the entry named in `choose` (none when empty) and can run something
// while the menu is "open".
class FakeTrayMenu final : public TrayMenuPopup {
public:
    // Set by Load once the optimizer window exists; Track dereferences it whenever `choose` is
    // non-empty, so any tray choice made before Load would go through a null pointer.
    optimizer::RamDef* window = nullptr;
    // An entry name as the tray menu knows it, turned into its command id by mnuSysTray.IdOf; left
    // empty, Track returns 0, which the tests read as the menu closed without a choice.
    std::string choose;
    // Runs inside Track, so notifications sent from it arrive while the menu counts as open.
    std::function<void()> whileOpen;
    // Counts Track calls, which lets a test prove that a second menu never opened.
    int shown = 0;
    // The id of the menu's default entry when Track was called; GetMenuDefaultItem with FALSE
    // answers by command id, not by position.
    UINT defaultItem = 0;
    UINT Track(HMENU menu, HWND) override {
        ++shown;
        defaultItem = GetMenuDefaultItem(menu, FALSE, 0);
        if (whileOpen) whileOpen();
        return choose.empty() ? 0 : window->mnuSysTray.IdOf(choose);
    }
};

// Tests that use `messages` and `notifyArea` get them from FakeMachine, which records the message
// boxes shown and the notify-area calls sent.
class MainWindowTest : public ::testing::Test, protected FakeMachine {
protected:
    // Collects in `opened` every address the main window hands to the browser.
    RecordingOpener opener;
    FakeTrayMenu trayMenu;
    // Load points the optimizer at this folder, so a test must write any settings file before it
    // calls Load.
    testsupport::TempFolder folder{"KorvaneMain"};
    std::unique_ptr<app::Optimizer> optimizer;
    std::unique_ptr<MDIForm1> main;
    // Counts calls to the main window's Ended callback; an ended program shows as 1.
    int ended = 0;

    // Empty so that each test can prepare the folder or the fakes before calling Load itself.
    void SetUp() override {}
    void TearDown() override {
        // The main window is built on *optimizer, so it goes first; resetting the optimizer first
        // would leave the main window holding a dangling reference while it shuts down.
        main.reset();
        optimizer.reset();
    }
    void Load() {
        optimizer = OptimizerOnFakes(*this, [this] { return folder.path(); });
        // The seams carry the message box, the browser opener and the tray menu, so no real
        // dialog, browser or popup appears.
        main = std::make_unique<app::MainWindow>(*optimizer, MainSeams{&messages, &opener, &trayMenu});
        // Hooked before Load, so an end during the load would be counted as well.
        main->Ended = [this] { ++ended; };
        ASSERT_TRUE(main->Load());
        // Only after the load does the optimizer window exist for the menu's name lookups.
        trayMenu.window = &optimizer->window();  // made by the load
    }
    optimizer::RamDef& ramdef() { return optimizer->window(); }
    // The panel seen: the highest visible one of the stack.
    std::string Seen() {
        // If no panel is visible the result stays empty; if several are, the one latest in
        // PanelStack wins.
        std::string seen;
        for (PanelId p : optimizer::PanelStack)
            if (ramdef().panel(p).Visible()) seen = std::string(optimizer::PanelName(p));
        return seen;
    }
    std::string StatusText() {
        char text[256] = {};
        // Asked first so that a simple bar's text and a first part's text read differently, for
        // example "simple: Welcome to Korvane" against "panel: ".
        const bool simple = SendMessageA(main->statusBar(), SB_ISSIMPLE, 0, 0) != 0;
        // A simple bar answers for its one text as part 0.
        SendMessageA(main->statusBar(), SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(text));
        return std::string(simple ? "simple: " : "panel: ") + text;
    }
    // Presses and releases at the entry's centre, for example a rect of {0, 20, 100, 40} gives
    // (50, 30), so the side menu's own hit testing picks the entry.
    void ClickEntry(int group, int entry) {
        const RECT r = main->XPSideMenu1().ItemRect(group, entry);
        const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        SendMessageA(main->XPSideMenu1().hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageA(main->XPSideMenu1().hwnd(), WM_LBUTTONUP, 0, at);
    }
    SIZE OuterSize() {
        RECT r{};
        GetWindowRect(main->hwnd(), &r);
        return {r.right - r.left, r.bottom - r.top};
    }
};

TEST_F(MainWindowTest, LoadsShownOnTheRamPanelWithItsMenuAndStartText) {
    Load();
    EXPECT_TRUE(IsWindowVisible(main->hwnd()));
    char caption[128] = {};
    GetWindowTextA(main->hwnd(), caption, sizeof caption);
    EXPECT_STREQ(caption, "Korvane 2.1.1 beta - by Ostrande");
    EXPECT_EQ(Seen(), "FrameRAM");
    EXPECT_EQ(GetParent(ramdef().hwnd()), main->mdiClient());
    EXPECT_EQ(main->XPSideMenu1().GroupCount(), 3);
    EXPECT_EQ(main->XPSideMenu1().ItemCount(0), 7);
    EXPECT_EQ(main->XPSideMenu1().ItemCount(1), 1);
    EXPECT_EQ(main->XPSideMenu1().ItemCount(2), 4);
    EXPECT_EQ(StatusText(), "simple: Welcome to Korvane");
    const int dpi = win32::ScreenDpi();
    // Twips are 1440 per inch, so at 96 dpi the width is 9195 * 96 / 1440 = 613 pixels.
    EXPECT_EQ(OuterSize().cx, win32::TwipsToPixels(9195, dpi));
    EXPECT_EQ(OuterSize().cy, win32::TwipsToPixels(6730, dpi));
    // Centred on the screen.
    RECT r{};
    GetWindowRect(main->hwnd(), &r);
    // Within one pixel, because halving an odd width or height drops a half pixel.
    EXPECT_NEAR(r.left + (r.right - r.left) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
    EXPECT_NEAR(r.top + (r.bottom - r.top) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
}

TEST_F(MainWindowTest, HideAtStartupLeavesOnlyTheTrayIcon) {
    // scheck3=1 is the setting for hiding at startup; it is read during the load, so it is written
    // first.
    folder.Write("Settings.inf", "[settings]\r\nscheck3=1\r\n");
    Load();
    EXPECT_FALSE(IsWindowVisible(main->hwnd()));
    ASSERT_FALSE(notifyArea.sent.empty());
    // The icon is added even though the window never shows, so the program can still be reached.
    EXPECT_EQ(notifyArea.sent[0].message, static_cast<DWORD>(NIM_ADD));
}

// The cases run in order on one window: 1,0 leaves FrameCONFIG seen and 0,0 brings back FrameRAM,
// so every later case expecting FrameRAM proves that it changes no panel.
TEST_F(MainWindowTest, EveryEntryDoesWhatItSays) {
    Load();
    const struct {
        int group, entry;
        const char* seen;    // the panel seen afterwards
        const char* opened;  // the address the browser got, or ""
        bool question, info;
    } cases[] = {
        {0, 1, "FrameSYS", "", false, false},
        {0, 2, "FrameCACHE", "", false, false},
        {0, 3, "FrameINTERNET", "", false, false},
        {0, 4, "FrameLAN", "", false, false},
        {0, 5, "FrameMonitor", "", false, false},
        {1, 0, "FrameCONFIG", "", false, false},
        {0, 0, "FrameRAM", "", false, false},
        {0, 6, "FrameRAM", "", true, false},  // answered No
        {2, 0, "FrameRAM", "", false, true},
        {2, 1, "FrameRAM", "http://www.korvane.example/korvane/index_en.htm", false, false},
        {2, 2, "FrameRAM", "http://www.korvane.example/korvane/istruzioni_en.htm", false, false},
        {2, 3, "FrameRAM", "http://www.korvane.example/donations/donazioni.htm", false, false},
        {1, 1, "FrameRAM", "", false, false},  // no such entry
        {3, 0, "FrameRAM", "", false, false},  // no such group
    };
    // No to the exit question keeps the window alive for the remaining cases, which the final
    // checks on the window and on `ended` confirm.
    messages.answer = IDNO;
    for (const auto& c : cases) {
        opener.opened.clear();
        messages.shown.clear();
        // Closed before each click, so IsOpen shows only what this click did.
        main->frmInfo().Unload();
        main->XPSideMenu1_ItemClick(c.group, c.entry);
        const std::string pair = std::to_string(c.group) + "," + std::to_string(c.entry);
        EXPECT_EQ(Seen(), c.seen) << pair;
        EXPECT_EQ(opener.opened, std::string(c.opened).empty() ? std::vector<std::string>{}
                                                               : std::vector<std::string>{c.opened})
            << pair;
        EXPECT_EQ(messages.shown.size(), c.question ? 1u : 0u) << pair;
        EXPECT_EQ(main->frmInfo().IsOpen(), c.info) << pair;
    }
    EXPECT_TRUE(IsWindow(main->hwnd()));
    EXPECT_EQ(ended, 0);
}

// Unlike ItemClick, these clicks go through the side menu's mouse handling.
TEST_F(MainWindowTest, ClicksOnTheMenuReachThePanelsAndHoverFillsTheStatusLine) {
    Load();
    ClickEntry(0, 2);
    EXPECT_EQ(Seen(), "FrameCACHE");
    // The cache panel keeps its values while another panel is seen.
    ramdef().OptionCache3.SetValue(true);
    ClickEntry(0, 0);
    EXPECT_EQ(Seen(), "FrameRAM");
    EXPECT_TRUE(ramdef().OptionCache3.Value());

    // Group 2, entry 1 is the entry that opens the site, whose hover text is checked below.
    const RECT r = main->XPSideMenu1().ItemRect(2, 1);
    SendMessageA(main->XPSideMenu1().hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    EXPECT_EQ(StatusText(), "panel: Click to visit internet site");
    // Hover has switched the bar out of simple mode, so clearing the text leaves an empty part 0
    // and not the start text.
    main->XPSideMenu1_StatusText("");
    EXPECT_EQ(StatusText(), "panel: ");
}

TEST_F(MainWindowTest, ExitAsksAndYesEndsAfterTheOptimizerShutDown) {
    Load();
    messages.answer = IDYES;
    main->XPSideMenu1_ItemClick(0, 6);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Vuoi Uscire da Korvane?");
    EXPECT_EQ(messages.shown[0].caption, "Korvane2");
    EXPECT_EQ(messages.shown[0].type, static_cast<UINT>(MB_YESNO));
    // A Yes unloads the window, calls Ended once, removes the icon and stops Timer1, all before
    // ItemClick returns.
    EXPECT_FALSE(main->IsLoaded());
    EXPECT_EQ(ended, 1);
    ASSERT_FALSE(notifyArea.sent.empty());
    EXPECT_EQ(notifyArea.sent.back().message, static_cast<DWORD>(NIM_DELETE));
    EXPECT_FALSE(ramdef().Timer1.Enabled());
}

TEST_F(MainWindowTest, CloseBoxEndsWithoutAsking) {
    Load();
    SendMessageA(main->hwnd(), WM_CLOSE, 0, 0);
    // The close box skips the question that the menu's exit entry asks.
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(main->IsLoaded());
    EXPECT_EQ(ended, 1);
}

TEST_F(MainWindowTest, MinimiseAndMaximiseHideItAndItComesBackAtItsSize) {
    Load();
    const SIZE normal = OuterSize();
    for (WPARAM command : {SC_MINIMIZE, SC_MAXIMIZE}) {
        // Each command starts from a normal window, so hiding is the command's doing.
        main->ShowNormal();
        SendMessageA(main->hwnd(), WM_SYSCOMMAND, command, 0);
        EXPECT_FALSE(IsWindowVisible(main->hwnd())) << command;
        // The window must be hidden while still in its normal state, neither iconic nor zoomed, so
        // that showing it again restores its size.
        EXPECT_FALSE(IsIconic(main->hwnd()) || IsZoomed(main->hwnd())) << command;
    }
    // Made minimised or maximised by another program, it hides all the same.
    for (int show : {SW_MINIMIZE, SW_MAXIMIZE}) {
        main->ShowNormal();
        // ShowWindow bypasses WM_SYSCOMMAND, so this checks that the hiding also covers state
        // changes made from outside.
        ShowWindow(main->hwnd(), show);
        EXPECT_FALSE(IsWindowVisible(main->hwnd())) << show;
        main->ShowNormal();
        EXPECT_TRUE(IsWindowVisible(main->hwnd()));
        EXPECT_FALSE(IsIconic(main->hwnd()) || IsZoomed(main->hwnd()));
        EXPECT_EQ(OuterSize().cx, normal.cx);
        EXPECT_EQ(OuterSize().cy, normal.cy);
    }
    // Its border does not resize it.
    SetWindowPos(main->hwnd(), nullptr, 0, 0, normal.cx + 100, normal.cy + 50, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(OuterSize().cx, normal.cx);
    EXPECT_EQ(OuterSize().cy, normal.cy);
}

TEST_F(MainWindowTest, NoticesOpenInsideTheClientAreaAboveTheOptimizerWindow) {
    Load();
    // Group 2, entry 0 opens the info window.
    main->XPSideMenu1_ItemClick(2, 0);
    ASSERT_TRUE(main->frmInfo().IsOpen());
    EXPECT_EQ(GetParent(main->frmInfo().hwnd()), main->mdiClient());
    // GW_CHILD returns the topmost child, so the info window sits above the optimizer window.
    EXPECT_EQ(GetWindow(main->mdiClient(), GW_CHILD), main->frmInfo().hwnd());
    ramdef().MySalva.Click();
    // The saved notice has just become the topmost child, above the info window too.
    HWND notice = GetWindow(main->mdiClient(), GW_CHILD);
    char text[64] = {};
    GetWindowTextA(notice, text, sizeof text);
    EXPECT_STREQ(text, "Options have been Saved!");
}

// ---- The tray ----

TEST_F(MainWindowTest, DoubleClickOnTheIconShowsTheRamPanelAndOtherClicksDoNothing) {
    Load();
    // Starting on the monitor panel makes the later return to FrameRAM a visible change.
    main->XPSideMenu1_ItemClick(0, 5);  // the monitor
    main->Hide();
    for (UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_MOUSEMOVE, WM_RBUTTONDBLCLK}) {
        // No message in this list shows the window or opens the menu.
        main->pic1_MouseMove(message);
        EXPECT_FALSE(IsWindowVisible(main->hwnd())) << message;
    }
    EXPECT_EQ(trayMenu.shown, 0);
    // As the icon reports it: a mouse move over Pic1 carrying the mouse message.
    SendMessageA(ramdef().Pic1().hwnd(), WM_MOUSEMOVE, 0, WM_LBUTTONDBLCLK);
    EXPECT_TRUE(IsWindowVisible(main->hwnd()));
    EXPECT_EQ(Seen(), "FrameRAM");
}

TEST_F(MainWindowTest, RightClickOpensTheMenuAndItsEntriesDoWhatTheySay) {
    Load();
    const struct {
        const char* entry;
        bool shownBefore;
        bool shownAfter;
        const char* seen;
    } cases[] = {
        {"mnuNascondi", true, false, "FrameRAM"},
        {"mnuConfig", false, true, "FrameCONFIG"},
        {"mnuMonitor", false, true, "FrameMonitor"},
        {"mnuRipristina", false, true, "FrameRAM"},
        {"", true, true, "FrameRAM"},  // closed without a choice
    };
    for (const auto& c : cases) {
        // Each case sets the window's state first, since the hide entry is only meaningful on a
        // shown window and the others on a hidden one.
        c.shownBefore ? main->ShowNormal() : main->Hide();
        trayMenu.choose = c.entry;
        main->pic1_MouseMove(WM_RBUTTONUP);
        // The default entry is the one drawn in bold.
        EXPECT_EQ(trayMenu.defaultItem, ramdef().mnuSysTray.IdOf("mnuKorvane")) << "\"- Korvane -\" in bold";
        EXPECT_EQ(IsWindowVisible(main->hwnd()) != FALSE, c.shownAfter) << c.entry;
        EXPECT_EQ(Seen(), c.seen) << c.entry;
    }
    // "Disable Auto-Defrag" switches automatic purging on, with its log line.
    ramdef().ListMonitor.Clear();
    trayMenu.choose = "mnuDisDef";
    main->pic1_MouseMove(WM_RBUTTONUP);
    // The entry's effect is to set Check2 to 1 while leaving the entry itself unticked.
    EXPECT_EQ(ramdef().Check2.Value(), 1);
    EXPECT_FALSE(ramdef().mnuSysTray.Checked("mnuDisDef"));
    EXPECT_EQ(ramdef().ListMonitor.ListCount(), 1);
}

TEST_F(MainWindowTest, NotificationsWhileTheMenuIsOpenAreIgnored) {
    Load();
    main->Hide();
    // Both notifications arrive while Track is running.
    trayMenu.whileOpen = [this] {
        main->pic1_MouseMove(WM_LBUTTONDBLCLK);
        main->pic1_MouseMove(WM_RBUTTONUP);
    };
    main->pic1_MouseMove(WM_RBUTTONUP);
    // The nested right click opened no second menu, and the nested double click showed nothing.
    EXPECT_EQ(trayMenu.shown, 1);
    EXPECT_FALSE(IsWindowVisible(main->hwnd()));
    // Once the menu is closed, they count again.
    trayMenu.whileOpen = nullptr;
    main->pic1_MouseMove(WM_LBUTTONDBLCLK);
    EXPECT_TRUE(IsWindowVisible(main->hwnd()));
}

TEST_F(MainWindowTest, ExitFromTheTrayAsksAndYesRemovesTheIconAndEnds) {
    Load();
    trayMenu.choose = "mnuExit";
    messages.answer = IDNO;
    // The first exit choice is answered No, so the program and Timer1 go on; the second, answered
    // Yes, ends it.
    main->pic1_MouseMove(WM_RBUTTONUP);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "You want to exit from Korvane?");
    EXPECT_EQ(messages.shown[0].caption, "Korvane2");
    EXPECT_EQ(messages.shown[0].type, static_cast<UINT>(MB_YESNO));
    EXPECT_TRUE(main->IsLoaded());
    EXPECT_TRUE(ramdef().Timer1.Enabled());

    messages.answer = IDYES;
    main->pic1_MouseMove(WM_RBUTTONUP);
    EXPECT_FALSE(main->IsLoaded());
    EXPECT_EQ(ended, 1);
    ASSERT_FALSE(notifyArea.sent.empty());
    EXPECT_EQ(notifyArea.sent.back().message, static_cast<DWORD>(NIM_DELETE));
}

TEST_F(MainWindowTest, EveryHideButtonHidesAndTheProgramGoesOn) {
    Load();
    for (int i = 1; i <= 7; ++i) {
        main->ShowNormal();
        // The hide buttons are MyNascondi1 to MyNascondi7, raised by their event names, each from
        // a shown window.
        optimizer::testing::Raise(ramdef(), "MyNascondi" + std::to_string(i) + "_Click");
        EXPECT_FALSE(IsWindowVisible(main->hwnd())) << i;
    }
    EXPECT_TRUE(ramdef().Timer1.Enabled());
    // Hiding removes no icon: the last notify-area call is still the add.
    EXPECT_EQ(notifyArea.sent.back().message, static_cast<DWORD>(NIM_ADD));
}

TEST_F(MainWindowTest, TheIconComesBackWhenTheTaskbarIsMadeAgain) {
    Load();
    const size_t before = notifyArea.sent.size();
    // A restarted taskbar broadcasts this registered message; the window answers with exactly one
    // new add.
    SendMessageA(main->hwnd(), RegisterWindowMessageA("TaskbarCreated"), 0, 0);
    ASSERT_EQ(notifyArea.sent.size(), before + 1);
    EXPECT_EQ(notifyArea.sent.back().message, static_cast<DWORD>(NIM_ADD));
}

}  // namespace
}  // namespace shell
