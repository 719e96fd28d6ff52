// The two purges a user starts from the RAM panel and the activity log that
// records them: "Defrag" hands the work to Data\zelram.exe, "Fast-Defrag"
// does it in the program with a notice on screen, "Clear List" empties the log.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "tests/e2e/activity_log.h"
#include "tests/e2e/program_driver.h"
#include "tests/e2e/remote_reading.h"
#include "tests/e2e/side_menu_keys.h"

namespace {

using e2e::ProgramCopy;
using e2e::RunningProgram;
using e2e::WaitUntil;

// Whether `line`'s time lies between the two readings of the clock (a run
// across midnight proves nothing either way).
bool StampedBetween(const std::string& line, const SYSTEMTIME& before, const SYSTEMTIME& after) {
    const int at = e2e::LineSeconds(line), from = e2e::Seconds(before), to = e2e::Seconds(after);
    if (to < from) return true;
    return from <= at && at <= to;
}

TEST(Purges, DefragStartsThePurgeToolFromTheDataFolderAndLogsOneManualLine) {
    ProgramCopy copy("Korvane Defrag");
    RunningProgram program(copy);
    ASSERT_NE(program.window(), nullptr);
    ASSERT_NE(e2e::ActivityLog(program), nullptr);
    EXPECT_EQ(e2e::LogLines(program), std::vector<std::string>{});

    const SYSTEMTIME before = e2e::LocalNow();
    SendMessageA(program.Find("KorvaneMyButton", "Defrag"), BM_CLICK, 0, 0);
    const SYSTEMTIME after = e2e::LocalNow();
    const std::vector<std::string> lines = e2e::LogLines(program);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(e2e::kManualNormalLine))) << lines[0];
    EXPECT_TRUE(StampedBetween(lines[0], before, after)) << lines[0];

    std::vector<DWORD> tools;
    ASSERT_TRUE(WaitUntil([&] { return !(tools = e2e::ChildProcesses(program.id(), "zelram.exe")).empty(); }, 10000))
        << "no zelram.exe started by the program";
    EXPECT_EQ(tools.size(), 1u);
    win32::UniqueHandle tool(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, tools[0]));
    ASSERT_TRUE(tool);
    EXPECT_EQ(lstrcmpiA(e2e::ProcessFile(tool.get()).c_str(), copy.folder().File("Data\\zelram.exe").c_str()), 0)
        << e2e::ProcessFile(tool.get());

    // The tool ends by itself; its end adds nothing to the log.
    EXPECT_EQ(WaitForSingleObject(tool.get(), 60000), WAIT_OBJECT_0);
    if (WaitForSingleObject(tool.get(), 0) != WAIT_OBJECT_0) TerminateProcess(tool.get(), 1);
    EXPECT_EQ(e2e::LogLines(program), lines);
}

TEST(Purges, FastDefragShowsItsNoticeWhileItRunsAndClearListStartsTheLogAfresh) {
    ProgramCopy copy("Korvane Fast");
    RunningProgram program(copy);
    ASSERT_NE(program.window(), nullptr);
    HWND notice = RunningProgram::FindIn(program.window(), "Static", e2e::kPurgeNotice);
    HWND fast = program.Find("KorvaneMyButton", "Fast-Defrag");
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(fast, nullptr);
    EXPECT_FALSE(IsWindowVisible(notice));

    // Posted: the purge runs in the program's own time while the screen is watched.
    const auto fastPurge = [&] {
        PostMessageA(fast, BM_CLICK, 0, 0);
        EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(notice) != FALSE; }, 10000, 1)) << "no notice";
        EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(notice); }, 60000)) << "the notice stays";
    };
    fastPurge();
    std::vector<std::string> lines = e2e::LogLines(program);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(e2e::kManualFastLine))) << lines[0];

    fastPurge();
    lines = e2e::LogLines(program);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(std::regex_match(lines[1], std::regex(e2e::kManualFastLine))) << lines[1];

    // The log's own button, on its panel.
    e2e::SideMenuKeys(program).Choose(6);
    HWND clear = program.Find("KorvaneMyButton", "Clear List");
    ASSERT_NE(clear, nullptr);
    ASSERT_TRUE(IsWindowVisible(clear));
    SendMessageA(clear, BM_CLICK, 0, 0);
    EXPECT_EQ(e2e::LogLines(program), std::vector<std::string>{});
    // Back on the RAM panel, the next purge is the log's only line.
    e2e::SideMenuKeys(program).Choose(1);
    fastPurge();
    lines = e2e::LogLines(program);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(e2e::kManualFastLine))) << lines[0];
}

}  // namespace
