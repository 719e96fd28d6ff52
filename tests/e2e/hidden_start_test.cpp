// "Hide at startup" as the user sees the start: the splash and the tray icon,
// and never the main window, not even half drawn for a moment. Watched from
// before the program starts.
#include <gtest/gtest.h>
#include <windows.h>
#include <shellapi.h>

#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/e2e/memory_labels.h"
#include "tests/e2e/panels.h"
#include "tests/e2e/program_driver.h"
#include "tests/e2e/remote_reading.h"
#include "tests/e2e/screen_pixels.h"

namespace {

using e2e::ProgramCopy;
using e2e::RunningProgram;
using e2e::Start;
using e2e::WaitUntil;

// Whether the program's main window and its splash have been on screen, looked
// at every millisecond from before the program starts, on a thread that does
// nothing else: what the test's own thread waits for cannot hold it back. The
// windows are known by their captions; only the program under test has them.
class ScreenWatch {
public:
    ScreenWatch() : thread_([this] { Watch(); }) {}
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;
    ~ScreenWatch() {
        done_ = true;
        thread_.join();
    }
    bool MainSeen() const { return mainSeen_; }
    bool SplashSeen() const { return splashSeen_; }
    // How many times the watch has looked.
    long Looks() const { return looks_; }

private:
    void Watch() {
        while (!done_) {
            if (IsWindowVisible(FindWindowA(nullptr, RunningProgram::kMainCaption))) mainSeen_ = true;
            if (IsWindowVisible(FindWindowA(nullptr, RunningProgram::kSplashCaption))) splashSeen_ = true;
            ++looks_;
            Sleep(1);
        }
    }

    std::atomic<bool> done_{false}, mainSeen_{false}, splashSeen_{false};
    std::atomic<long> looks_{0};
    std::thread thread_;
};

TEST(HiddenStart, OnlyTheSplashAndTheTrayIconComeTheMainWindowNeverShows) {
    const struct {
        const char* name;
        const char* settings;  // Settings.inf, or null for none
        Start start;
    } cases[] = {
        {"hidden at startup", "[settings]\r\nscheck3=1\r\n", Start::Hidden},
        {"a normal start", nullptr, Start::Shown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramCopy copy("Korvane Hidden Start");
        if (c.settings) copy.folder().Write("Settings.inf", c.settings);
        ScreenWatch watch;
        RunningProgram program(copy, c.start);
        ASSERT_NE(program.window(), nullptr);

        // The whole start: the splash seen, then gone on its timer.
        EXPECT_TRUE(WaitUntil([&] { return watch.SplashSeen(); }, 10000)) << "no splash";
        EXPECT_TRUE(WaitUntil([&] { return program.Splash() == nullptr; }, 10000)) << "the splash stays";
        HWND pic1 = RunningProgram::FindIn(program.window(), "KorvanePictureBox", "Pic1");
        ASSERT_NE(pic1, nullptr);
        EXPECT_TRUE(WaitUntil([&] { return e2e::NotificationAreaHolds(pic1, 1); }, 10000)) << "no tray icon";

        if (c.start == Start::Hidden) {
            EXPECT_FALSE(watch.MainSeen()) << "the main window came on screen (" << watch.Looks() << " looks)";
            EXPECT_FALSE(IsWindowVisible(program.window()));
            // Never shown before, it comes whole from the tray: a double-click on
            // the icon shows it on the RAM panel.
            PostMessageA(pic1, WM_MOUSEMOVE, 0, WM_LBUTTONDBLCLK);
            EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(program.window()) != FALSE; }, 10000));
            EXPECT_TRUE(WaitUntil([&] { return e2e::PanelOnScreen(program) == "RAM and SwapFile Optimizer"; }, 5000))
                << "on screen: \"" << e2e::PanelOnScreen(program) << "\"";
        } else {
            EXPECT_TRUE(watch.MainSeen());
            EXPECT_TRUE(IsWindowVisible(program.window()));
        }
        EXPECT_FALSE(program.Ended());
    }
}

// The graph's columns that show a bar on screen: inside its border, the
// bottom row differs from the top row (a load of 75 % leaves the top empty).
int LitColumns(HWND graph) {
    const e2e::ScreenPixels shot = e2e::OnScreen(graph);
    int lit = 0;
    for (int x = 1; x < shot.width - 1; ++x)
        if (shot.At(x, shot.height - 2) != shot.At(x, 1)) ++lit;
    return lit;
}

// The graphs of a program kept in the tray: what it sampled there is on
// screen the moment it comes back. CTest runs this under a faked load of 75 %
// memory and 30 % processor, so that both graphs draw a bar every tick.
TEST(HiddenStart, ShownFromTheTrayTheGraphsHoldWhatWasSampledInTheTray) {
    const int load = e2e::MachineRamLoad();
    if (load < 20 || load > 90)
        GTEST_SKIP() << "this machine's RAM load is " << load << " %: the memory graph would draw no bar to count";
    ProgramCopy copy("Korvane Hidden Graphs");
    copy.folder().Write("Settings.inf", "[settings]\r\nscheck2=0\r\nscheck3=1\r\nsoption3=True\r\n");
    RunningProgram program(copy, Start::Hidden);
    ASSERT_NE(program.window(), nullptr);
    HWND pic1 = RunningProgram::FindIn(program.window(), "KorvanePictureBox", "Pic1");
    ASSERT_NE(pic1, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return e2e::NotificationAreaHolds(pic1, 1); }, 10000)) << "no tray icon";
    Sleep(8000);  // sixteen ticks of 500 ms, each two pixels wide, in the tray
    ASSERT_FALSE(IsWindowVisible(program.window()));

    PostMessageA(pic1, WM_MOUSEMOVE, 0, WM_LBUTTONDBLCLK);
    ASSERT_TRUE(WaitUntil([&] { return e2e::PanelOnScreen(program) == "RAM and SwapFile Optimizer"; }, 10000))
        << "on screen: \"" << e2e::PanelOnScreen(program) << "\"";
    e2e::Settle(program.window());
    // The memory graph above, the processor graph below.
    std::vector<HWND> graphs;
    EnumChildWindows(
        program.window(),
        [](HWND w, LPARAM found) CALLBACK -> BOOL {
            char name[64] = {};
            GetClassNameA(w, name, sizeof name);
            if (std::string(name) == "KorvaneXGraphMeter") reinterpret_cast<std::vector<HWND>*>(found)->push_back(w);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&graphs));
    ASSERT_EQ(graphs.size(), 2u);
    const auto top = [](HWND w) {
        RECT r{};
        GetWindowRect(w, &r);
        return r.top;
    };
    if (top(graphs[0]) > top(graphs[1])) std::swap(graphs[0], graphs[1]);
    // At least six ticks' bars: a graph that stood still in the tray would show
    // only the one or two ticks since the window came back.
    EXPECT_GE(LitColumns(graphs[0]), 12) << "memory graph";
    EXPECT_GE(LitColumns(graphs[1]), 12) << "processor graph";
}

}  // namespace
