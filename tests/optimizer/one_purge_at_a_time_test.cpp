// One purge at a time: while a purge tool the program started still runs, or
// a fast purge runs, nothing starts another one (buttons, tray menu, rule);
// the purge buttons and tray entries are greyed meanwhile and come back when
// it ends. A manual purge whose tool cannot start says why in a message box;
// an automatic one only logs. The log scrolls sideways to its longest line.
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/optimizer/controller_fixture.h"
#include "tests/optimizer/raise_event.h"
#include "tests/support/message_pump.h"

namespace optimizer::testing {
namespace {

// Every way a user (or a stray click) asks for a purge.
constexpr const char* kPurgeRequests[] = {"MyDefrag_Click", "mnuDefrag_Click", "MyFastDef_Click",
                                          "mnuFastDef_Click"};

class OnePurgeTest : public ControllerTest {
protected:
    // What the screen offers, as the platform keeps it: "Fast-Defrag Defrag |
    // Fast Defrag Defrag" with "(grey)" after each one that cannot be used.
    std::string Offered() {
        std::string offered;
        for (const char* name : {"MyFastDef", "MyDefrag"})
            offered += window->Named<controls::MyButton>(name).Text() + (IsWindowEnabled(window->Named<controls::MyButton>(name).hwnd()) ? " " : "(grey) ");
        offered += "|";
        HMENU menu = window->mnuSysTray.handle();
        for (const char* name : {"mnuFastDef", "mnuDefrag"}) {
            const UINT state = GetMenuState(menu, window->mnuSysTray.IdOf(name), MF_BYCOMMAND);
            offered += " " + window->mnuSysTray.Caption(name) + ((state & (MF_GRAYED | MF_DISABLED)) ? "(grey)" : "");
        }
        return offered;
    }
    static constexpr const char* kAllOffered = "Fast-Defrag Defrag | Fast Defrag Defrag";
    static constexpr const char* kNoneOffered = "Fast-Defrag(grey) Defrag(grey) | Fast Defrag(grey) Defrag(grey)";
};

TEST_F(OnePurgeTest, QuickClicksWhileThePurgeToolRunsStartNothingAndItsEndBringsTheEntriesBack) {
    SetLoads(40, 12);
    GiveSampler();
    Tick();
    EXPECT_EQ(Offered(), kAllOffered);
    for (int i = 0; i < 5; ++i) Raise(*window, "MyDefrag_Click");
    for (const char* request : kPurgeRequests) Raise(*window, request);
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_TRUE(purgeMemory.claims.empty()) << "no fast purge on top of the tool";
    EXPECT_EQ(Log(), (std::vector<std::string>{"14:03:07     Norm.-Defrag        Manual        40%     12%"}));
    EXPECT_EQ(Offered(), kNoneOffered);
    // The busy period ends; the tool still runs.
    Raise(*window, "TimerDefrag_Timer");
    Raise(*window, "mnuFastDef_Click");
    EXPECT_TRUE(purgeMemory.claims.empty());
    EXPECT_EQ(Offered(), kNoneOffered);

    // The tool ends: the window hears of it by itself, with no tick.
    launcher.End(0);
    EXPECT_TRUE(testsupport::PumpUntil([&] { return Offered() == kAllOffered; }, 10000)) << Offered();
    EXPECT_EQ(samplerLog->queries, 1) << "no tick ran";
    Raise(*window, "mnuDefrag_Click");
    EXPECT_EQ(launcher.started.size(), 2u);
    EXPECT_EQ(Log().size(), 2u);
    EXPECT_EQ(Offered(), kNoneOffered);
}

TEST_F(OnePurgeTest, AFastPurgeReenteredThroughItsYieldsRunsOnce) {
    GiveSampler();
    SetLoads(72, 3);  // of 1000 MB: three buffers
    Tick();
    std::vector<std::string> offeredAtClaims;
    bool clicked = false;
    purgeMemory.onClaim = [&] {
        offeredAtClaims.push_back(Offered());
        // Clicks that arrive in the purge's yields, whatever the screen shows.
        if (!std::exchange(clicked, true))
            for (const char* request : kPurgeRequests) Raise(*window, request);
    };
    Raise(*window, "MyFastDef_Click");
    EXPECT_EQ(purgeMemory.claims, (std::vector<std::size_t>{80'000'000, 80'000'000, 64'000'000}));
    EXPECT_EQ(purgeMemory.released, 3);
    EXPECT_TRUE(launcher.started.empty());
    EXPECT_EQ(Log(), (std::vector<std::string>{"14:03:07      Fast-Defrag         Manual        72%     3%"}));
    EXPECT_EQ(offeredAtClaims, (std::vector<std::string>(3, kNoneOffered)));
    EXPECT_EQ(Offered(), kAllOffered) << "back once the purge has ended";
    // Its busy period and notice as before.
    EXPECT_TRUE(state().DefragBusy);
    EXPECT_EQ(window->TimerDefrag.Interval(), 10000u);
    EXPECT_FALSE(window->Named<optimizer::Label>("LabDeframmenta").Visible());
}

TEST_F(OnePurgeTest, TheRuleStartsNoPurgeWhileTheToolRunsPastItsBusyPeriod) {
    GiveSampler();
    SetLoads(80, 1);
    Raise(*window, "MyDefrag_Click");
    for (int defragOption : {7, 6}) {  // normal, then fast
        SwitchAutoOn(defragOption);
        Raise(*window, "TimerDefrag_Timer");
        Tick();
        Tick();
        EXPECT_EQ(launcher.started.size(), 1u) << "Option" << defragOption;
        EXPECT_TRUE(purgeMemory.claims.empty()) << "Option" << defragOption;
        EXPECT_EQ(Log(), std::vector<std::string>{}) << "Option" << defragOption;
    }
    // Armed again on the first tick after the tool's end, whether or not the
    // window has heard of the end yet.
    launcher.End(0);
    Tick();
    EXPECT_EQ(Log(), (std::vector<std::string>{"14:03:07      Fast-Defrag       Automatic      80%     1%"}));
    EXPECT_EQ(purgeMemory.claims.size(), 3u);
    EXPECT_EQ(Offered(), kAllOffered);
}

TEST_F(OnePurgeTest, AManualPurgeWhoseToolCannotStartSaysWhyInAMessageBox) {
    GiveSampler();
    SetLoads(40, 12);
    Tick();
    launcher.fail = true;
    for (const char* request : {"MyDefrag_Click", "mnuDefrag_Click"}) {
        SCOPED_TRACE(request);
        messages.shown.clear();
        window->Named<optimizer::ListBox>("ListMonitor").Clear();
        Raise(*window, request);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text,
                  "Korvane could not start the purge tool \"C:\\Program Files\\Korvane\\Data\\zelram.exe\": "
                  "The system cannot find the file specified.");
        EXPECT_EQ(messages.shown[0].caption, "Korvane2");
        EXPECT_EQ(messages.shown[0].type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
        EXPECT_EQ(messages.shown[0].context, "TimerDefrag") << "the busy period runs while the box is open";
        EXPECT_EQ(Log(), (std::vector<std::string>{
                             "14:03:07     Norm.-Defrag        Manual        40%     12%",
                             "14:03:07     Defrag could not start C:\\Program Files\\Korvane\\Data\\zelram.exe: "
                             "The system cannot find the file specified."}));
        EXPECT_EQ(Offered(), kAllOffered) << "nothing runs";
    }
}

TEST_F(OnePurgeTest, AnAutomaticPurgeWhoseToolCannotStartOnlyLogs) {
    GiveSampler();
    SwitchAutoOn(7);
    SetLoads(75, 2);
    launcher.fail = true;
    for (int period = 0; period < 3; ++period) {
        Tick();
        Raise(*window, "TimerDefrag_Timer");
    }
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Log().size(), 6u) << "a purge line and a failure line on each try";
}

TEST_F(OnePurgeTest, TheLogScrollsSidewaysToItsLongestLine) {
    HWND list = window->Named<optimizer::ListBox>("ListMonitor").hwnd();
    EXPECT_TRUE(GetWindowLongA(list, GWL_STYLE) & WS_HSCROLL);
    // The width of a line as the list draws it, in its own font.
    const auto widthOf = [list](const std::string& line) {
        HDC dc = GetDC(list);
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(list, WM_GETFONT, 0, 0)));
        SIZE size{};
        GetTextExtentPoint32A(dc, line.c_str(), static_cast<int>(line.size()), &size);
        SelectObject(dc, old);
        ReleaseDC(list, dc);
        return static_cast<int>(size.cx);
    };
    RECT client{};
    GetClientRect(list, &client);
    programFolder = "C:\\Users\\A user with a long name\\Downloads\\Korvane 2.1.1 unpacked from the release";
    launcher.fail = true;
    GiveSampler();
    Tick();
    Raise(*window, "MyDefrag_Click");
    const std::vector<std::string> lines = Log();
    ASSERT_EQ(lines.size(), 2u);
    const int wide = widthOf(lines[1]);
    ASSERT_GT(wide, client.right) << "the failure line is wider than the list";
    const auto extent = static_cast<int>(SendMessageA(list, LB_GETHORIZONTALEXTENT, 0, 0));
    EXPECT_GE(extent, wide);
    EXPECT_LE(extent, wide + 10) << "no more than the line needs";
    SCROLLINFO bar{sizeof bar, SIF_RANGE | SIF_PAGE};
    ASSERT_TRUE(GetScrollInfo(list, SB_HORZ, &bar));
    EXPECT_GE(bar.nMax + 1, wide) << "the scroll bar reaches the line's end";
    // A shorter line keeps the extent; emptying the log takes it away.
    Raise(*window, "mnuFastDef_Click");
    EXPECT_EQ(SendMessageA(list, LB_GETHORIZONTALEXTENT, 0, 0), extent);
    Raise(*window, "MyDelListMonitor_Click");
    EXPECT_EQ(SendMessageA(list, LB_GETHORIZONTALEXTENT, 0, 0), 0);
}

}  // namespace
}  // namespace optimizer::testing
