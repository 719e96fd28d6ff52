// The start as a user sees it: the splash while the program loads, then the
// main window on the RAM panel with this machine's memory and the welcome
// line; with "Hide at startup" the program starts out of sight and goes on
// working.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <regex>
#include <string>

#include "tests/e2e/memory_labels.h"
#include "tests/e2e/panels.h"
#include "tests/e2e/program_driver.h"
#include "tests/e2e/remote_reading.h"

namespace {

using e2e::ProgramCopy;
using e2e::RunningProgram;
using e2e::Start;
using e2e::WaitUntil;

// The texts of the RAM row as one reading: read again until two readings
// agree, so that no tick falls between the labels.
struct RamRow {
    std::string used, total, free;
    bool operator==(const RamRow&) const = default;
};

RamRow ReadRamRow(const RunningProgram& program) {
    HWND used = e2e::LabelStartingWith(program, "RAM used:");
    HWND total = used ? e2e::LabelBeside(used, "Tot.") : nullptr;
    HWND free = e2e::LabelStartingWith(program, "RAM Free:");
    const auto read = [&] {
        return RamRow{RunningProgram::TextOf(used), RunningProgram::TextOf(total), RunningProgram::TextOf(free)};
    };
    RamRow last = read();
    for (int i = 0; i < 20; ++i) {
        RamRow now = read();
        if (now == last) return now;
        last = now;
    }
    return last;
}

// Most of the row just inside the splash's top edge in its frame colour, as the
// screen shows it (what a user sees, whatever the window list says).
bool SplashFrameOnScreen(HWND splash) {
    RECT r{};
    if (!GetWindowRect(splash, &r)) return false;
    HDC screen = GetDC(nullptr);
    int grey = 0, all = 0;
    for (int x = r.left + 4; x < r.right - 4; x += 3, ++all)
        if (GetPixel(screen, x, r.top + 1) == RGB(192, 192, 192)) ++grey;
    ReleaseDC(nullptr, screen);
    return all > 0 && grey * 10 >= all * 9;
}

TEST(Start, TheSplashComesAndGoesAndTheRamPanelShowsThisMachinesMemory) {
    ProgramCopy copy("Korvane Start");
    RunningProgram program(copy);
    ASSERT_NE(program.window(), nullptr);
    EXPECT_NE(program.Splash(), nullptr) << "no splash while the program starts";
    // On the screen itself, not only in the window list: its grey frame line.
    HWND splash = program.Splash();
    if (splash && WaitUntil([&] { return IsWindowVisible(splash) != FALSE; }, 5000)) {
        EXPECT_TRUE(WaitUntil([&] { return SplashFrameOnScreen(splash); }, 1500)) << "the splash is not drawn";
    }

    HWND bar = RunningProgram::FindClassIn(program.window(), STATUSCLASSNAMEA);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(e2e::StatusBarText(bar), "Welcome to Korvane");
    EXPECT_EQ(e2e::VisiblePanels(program), "RAM and SwapFile Optimizer");

    const RamRow row = ReadRamRow(program);
    const MEMORYSTATUSEX machine = e2e::MachineMemory();
    const std::int64_t machineTotal = e2e::Megabytes(machine.ullTotalPhys);
    std::smatch used, total, free;
    ASSERT_TRUE(std::regex_match(row.total, total, std::regex(R"(Tot\. (\d+) MB)"))) << row.total;
    ASSERT_TRUE(std::regex_match(row.used, used, std::regex(R"(RAM used: (\d+) MB {11}(\d+) %)"))) << row.used;
    ASSERT_TRUE(std::regex_match(row.free, free, std::regex(R"(RAM Free: (\d+) MB)"))) << row.free;
    const std::int64_t totalMB = std::stoll(total[1]), usedMB = std::stoll(used[1]), freeMB = std::stoll(free[1]);
    const std::int64_t usedPercent = std::stoll(used[2]);
    EXPECT_NEAR(totalMB, machineTotal, 1);
    // Each figure is rounded on its own: used and free may miss the total by one.
    EXPECT_NEAR(usedMB + freeMB, totalMB, 1);
    EXPECT_NEAR(static_cast<double>(usedPercent), 100.0 * static_cast<double>(usedMB) / static_cast<double>(totalMB),
                1.0);
    // Other programs of this machine come and go between the two readings.
    const std::int64_t machineUsed = e2e::Megabytes(machine.ullTotalPhys - machine.ullAvailPhys);
    EXPECT_NEAR(usedMB, machineUsed, std::max<std::int64_t>(256, machineTotal / 20));

    EXPECT_TRUE(WaitUntil([&] { return program.Splash() == nullptr; }, 10000)) << "the splash stays";
    EXPECT_EQ(e2e::PanelOnScreen(program), "RAM and SwapFile Optimizer");
    EXPECT_TRUE(IsWindowVisible(program.window()));
}

// Memory that this test takes and touches, so that the machine's figures move.
class TakenMemory {
public:
    explicit TakenMemory(size_t bytes)
        : block_(VirtualAlloc(nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)) {
        if (block_) std::memset(block_, 0x5A, bytes);
    }
    TakenMemory(const TakenMemory&) = delete;
    TakenMemory& operator=(const TakenMemory&) = delete;
    ~TakenMemory() {
        if (block_) VirtualFree(block_, 0, MEM_RELEASE);
    }
    bool taken() const { return block_ != nullptr; }

private:
    void* block_;
};

TEST(Start, HiddenAtStartupTheWindowStaysAwayWhileTheFiguresGoOn) {
    ProgramCopy copy("Korvane Hidden");
    copy.folder().Write("Settings.inf", "[settings]\r\nscheck3=1\r\n");
    RunningProgram program(copy, Start::Hidden);
    ASSERT_NE(program.window(), nullptr);
    EXPECT_FALSE(WaitUntil([&] { return IsWindowVisible(program.window()) != FALSE; }, 3000))
        << "the main window came on screen";
    EXPECT_FALSE(program.Ended());
    EXPECT_EQ(SendMessageA(program.Find("Button", "Hide at startup"), BM_GETCHECK, 0, 0), BST_CHECKED);

    // The tick goes on out of sight: the figures move with what this test
    // takes and gives back. Other programs move them too, so any move counts.
    HWND used = e2e::LabelStartingWith(program, "RAM used:");
    ASSERT_NE(used, nullptr);
    const std::string before = RunningProgram::TextOf(used);
    std::string during;
    {
        TakenMemory taken(512 * 1048576);
        ASSERT_TRUE(taken.taken());
        EXPECT_TRUE(WaitUntil([&] { return (during = RunningProgram::TextOf(used)) != before; }, 15000))
            << "still " << before;
    }
    EXPECT_TRUE(WaitUntil([&] { return RunningProgram::TextOf(used) != during; }, 15000)) << "still " << during;
    EXPECT_FALSE(IsWindowVisible(program.window()));
}

}  // namespace
