// Automatic purging as saved in Settings.inf: switched on, it says so in the
// log at the start; it purges only once the start-up's grace period is over,
// and only while the machine's load meets the thresholds. The thresholds are
// chosen from this machine's own RAM load, read before the start. CTest also
// runs the first test under scripts/with-machine-load, on a faked load that
// meets them whatever this machine is doing.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "tests/e2e/activity_log.h"
#include "tests/e2e/memory_labels.h"
#include "tests/e2e/program_driver.h"

namespace {

using e2e::ProgramCopy;
using e2e::RunningProgram;
using e2e::WaitUntil;

constexpr const char* kActivatedLine = R"(\d\d:\d\d:\d\d     ---- Automatic Defrag ACTIVATED ----)";

// Automatic fast purges with the RAM threshold `ram` and the CPU threshold at its highest.
std::string AutomaticSettings(int ram) {
    std::string settings = "[settings]\r\nscheck2=1\r\nsoption6=True\r\nsoption7=False\r\nsslider1=";
    settings += std::to_string(ram);
    settings += "\r\nsslider2=50\r\n";
    return settings;
}

std::vector<std::string> AutomaticPurges(const RunningProgram& program) {
    return e2e::LinesLike(e2e::LogLines(program), e2e::kAnyAutomaticPurgeLine);
}

ULONGLONG Ticks(const FILETIME& t) { return (static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime; }

// The share of the last second this machine's processors were busy, in
// percent; kernel time includes idle time.
int MachineProcessorLoad() {
    FILETIME idle[2], kernel[2], user[2];
    GetSystemTimes(&idle[0], &kernel[0], &user[0]);
    Sleep(1000);
    GetSystemTimes(&idle[1], &kernel[1], &user[1]);
    const double total = static_cast<double>(Ticks(kernel[1]) - Ticks(kernel[0]) + Ticks(user[1]) - Ticks(user[0]));
    const double idling = static_cast<double>(Ticks(idle[1]) - Ticks(idle[0]));
    return total > 0 ? static_cast<int>(std::lround(100.0 * (total - idling) / total)) : 100;
}

TEST(AutomaticRule, TheFirstPurgeComesAfterTheGracePeriodAndLogsOneLine) {
    // The RAM threshold goes no lower than 60 %, and at 95 % the rule holds off.
    const int load = e2e::MachineRamLoad();
    if (load < 63 || load > 93)
        GTEST_SKIP() << "this machine's RAM load is " << load << " %: no RAM threshold (60 to 90 %) lies below it";
    // The rule waits for the processor to fall below 50 %; a busy machine may keep it above for good.
    const int processor = MachineProcessorLoad();
    if (processor >= 40)
        GTEST_SKIP() << "this machine's processors are " << processor << " % busy: the rule would wait for them";
    ProgramCopy copy("Korvane Automatic");
    copy.folder().Write("Settings.inf", AutomaticSettings(60));
    const SYSTEMTIME started = e2e::LocalNow();
    const ULONGLONG startTick = GetTickCount64();
    RunningProgram program(copy);
    ASSERT_NE(program.window(), nullptr);

    std::vector<std::string> purges;
    ASSERT_TRUE(WaitUntil([&] { return !(purges = AutomaticPurges(program)).empty(); }, 60000))
        << "no automatic purge; log: " << ::testing::PrintToString(e2e::LogLines(program)) << "; the program shows \""
        << RunningProgram::TextOf(e2e::LabelStartingWith(program, "CPU used:")) << "\"";
    EXPECT_GE(GetTickCount64() - startTick, 7000u) << purges[0];
    if (e2e::LineSeconds(purges[0]) >= e2e::Seconds(started)) {  // not across midnight
        EXPECT_GE(e2e::LineSeconds(purges[0]) - e2e::Seconds(started), 7) << purges[0];
    }

    // Once it is over, still the only one: the next may come only after its busy period.
    HWND notice = RunningProgram::FindIn(program.window(), "Static", e2e::kPurgeNotice);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(notice); }, 60000));
    const std::vector<std::string> lines = e2e::LogLines(program);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(kActivatedLine))) << lines[0];
    purges = e2e::LinesLike(lines, e2e::kAnyAutomaticPurgeLine);
    ASSERT_EQ(purges.size(), 1u) << ::testing::PrintToString(lines);
    std::smatch loads;
    ASSERT_TRUE(std::regex_match(purges[0], loads, std::regex(e2e::kAutomaticFastLine))) << purges[0];
    // The loads it logs are the ones the rule went by.
    EXPECT_GT(std::stoi(loads[1]), 60) << purges[0];
    EXPECT_LT(std::stoi(loads[2]), 50) << purges[0];
}

TEST(AutomaticRule, NoPurgeWhileTheRamLoadStaysUnderTheThreshold) {
    const int load = e2e::MachineRamLoad();
    if (load > 85) GTEST_SKIP() << "this machine's RAM load is " << load << " %: it may pass the highest threshold";
    ProgramCopy copy("Korvane Not Automatic");
    copy.folder().Write("Settings.inf", AutomaticSettings(90));
    const ULONGLONG startTick = GetTickCount64();
    RunningProgram program(copy);
    ASSERT_NE(program.window(), nullptr);

    std::vector<std::string> lines;
    ASSERT_TRUE(WaitUntil([&] { return !(lines = e2e::LogLines(program)).empty(); }, 10000));
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(kActivatedLine))) << lines[0];
    // Past the grace period by several ticks.
    const DWORD watch = static_cast<DWORD>(12000 - std::min<ULONGLONG>(GetTickCount64() - startTick, 12000));
    EXPECT_FALSE(WaitUntil([&] { return !AutomaticPurges(program).empty(); }, watch, 200))
        << ::testing::PrintToString(e2e::LogLines(program));
    EXPECT_EQ(e2e::LogLines(program).size(), 1u) << ::testing::PrintToString(e2e::LogLines(program));
}

}  // namespace
