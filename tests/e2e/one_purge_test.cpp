// The normal purge as a user meets it: quick clicks on "Defrag" start one
// purge tool, the purge buttons are greyed while it runs and come back when it
// ends; the tool runs in a console of its own, so nothing of its report
// reaches the terminal zel2 was started from; a tool that cannot start is
// told in a message box, and its log line can be scrolled to and read whole.
#include <gtest/gtest.h>
#include <windows.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/e2e/activity_log.h"
#include "tests/e2e/program_driver.h"
#include "tests/purge/console_fixture.h"
#include "win32/handle.h"

namespace {

using e2e::ProgramCopy;
using e2e::ShownWindowOf;
using e2e::RunningProgram;
using e2e::WaitUntil;

// A screen of the test's console stands for the terminal zel2 is started
// from; it starts full of dots, so anything written there shows (runs of
// blanks as one).
std::string WrittenOn(const zelram::testing::ScreenBuffer& screen) {
    std::string written;
    for (int row = 1; row <= zelram::testing::ScreenBuffer::kHeight; ++row)
        for (char c : screen.Row(row))
            if (c != '.' && !(c == ' ' && (written.empty() || written.back() == ' '))) written += c;
    return written;
}

// The texts of a message box's static controls, as the screen shows them.
std::string MessageText(HWND box) {
    std::string text;
    for (HWND w = GetWindow(box, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
        char name[16] = {};
        GetClassNameA(w, name, sizeof name);
        if (lstrcmpiA(name, "Static") == 0) text += RunningProgram::TextOf(w);
    }
    return text;
}

// "Fast-Defrag Defrag" with "(grey)" after each button that cannot be clicked.
std::string Offered(HWND fast, HWND defrag) {
    return std::string("Fast-Defrag") + (IsWindowEnabled(fast) ? "" : "(grey)") + " Defrag" +
           (IsWindowEnabled(defrag) ? "" : "(grey)");
}

TEST(OnePurge, QuickClicksOnDefragStartOneToolTheButtonsGreyedUntilItEndsAndItsReportStaysInItsOwnConsole) {
    ProgramCopy copy("Korvane One Purge");
    const zelram::testing::ScreenBuffer terminal(0x07, true);
    ASSERT_TRUE(terminal.valid()) << "no console";
    RunningProgram program(copy, e2e::Start::Shown, terminal.handle());
    ASSERT_NE(program.window(), nullptr);
    HWND fast = program.Find("KorvaneMyButton", "Fast-Defrag");
    HWND defrag = program.Find("KorvaneMyButton", "Defrag");
    ASSERT_NE(fast, nullptr);
    ASSERT_NE(defrag, nullptr);
    EXPECT_EQ(Offered(fast, defrag), "Fast-Defrag Defrag");

    for (int i = 0; i < 5; ++i) SendMessageA(defrag, BM_CLICK, 0, 0);
    // Each click has been handled: every tool started is there to be counted.
    std::vector<DWORD> tools = e2e::ChildProcesses(program.id(), "zelram.exe");
    ASSERT_FALSE(tools.empty()) << "no purge tool started";
    EXPECT_EQ(tools.size(), 1u) << "purge tools running at once";
    EXPECT_EQ(Offered(fast, defrag), "Fast-Defrag(grey) Defrag(grey)") << "while the tool runs";
    const std::vector<std::string> lines = e2e::LogLines(program);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(e2e::kManualNormalLine))) << lines[0];

    win32::UniqueHandle tool(OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, tools[0]));
    ASSERT_TRUE(tool);
    EXPECT_EQ(WaitForSingleObject(tool.get(), 60000), WAIT_OBJECT_0) << "the tool never ended";
    if (WaitForSingleObject(tool.get(), 0) != WAIT_OBJECT_0) TerminateProcess(tool.get(), 1);
    EXPECT_TRUE(WaitUntil([&] { return Offered(fast, defrag) == "Fast-Defrag Defrag"; }, 10000))
        << Offered(fast, defrag) << " after the tool ended";
    EXPECT_EQ(e2e::LogLines(program), lines) << "its end adds nothing to the log";
    EXPECT_EQ(WrittenOn(terminal), "") << "the purge tool's report came out in the terminal zel2 was started from";

    // Back, the button starts the next purge.
    SendMessageA(defrag, BM_CLICK, 0, 0);
    tools = e2e::ChildProcesses(program.id(), "zelram.exe");
    ASSERT_EQ(tools.size(), 1u);
    EXPECT_EQ(e2e::LogLines(program).size(), 2u);
    win32::UniqueHandle next(OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, tools[0]));
    if (next && WaitForSingleObject(next.get(), 60000) != WAIT_OBJECT_0) TerminateProcess(next.get(), 1);
}

TEST(OnePurge, AToolThatCannotStartIsToldInAMessageBoxAndItsLogLineScrollsIntoView) {
    ProgramCopy copy("Korvane No Tool");
    const std::string tool = copy.folder().File("Data\\zelram.exe");
    ASSERT_TRUE(DeleteFileA(tool.c_str()));
    RunningProgram program(copy);
    ASSERT_NE(program.window(), nullptr);
    HWND log = e2e::ActivityLog(program);
    ASSERT_NE(log, nullptr);
    const auto sideways = [log] { return (GetWindowLongA(log, GWL_STYLE) & WS_HSCROLL) != 0; };
    EXPECT_FALSE(sideways()) << "an empty log needs no scrolling";

    // Posted: the box holds the click's handler until it is answered.
    PostMessageA(program.Find("KorvaneMyButton", "Defrag"), BM_CLICK, 0, 0);
    HWND box = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (box = ShownWindowOf(program.id(), "#32770", "Korvane2")) != nullptr; }, 20000))
        << "no message box";
    // Wine's words for a missing program file.
    EXPECT_EQ(MessageText(box), "Korvane could not start the purge tool \"" + tool + "\": File not found.");
    HWND ok = RunningProgram::FindIn(box, "Button", "OK");
    ASSERT_NE(ok, nullptr);
    PostMessageA(ok, BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); }, 10000)) << "the box stays";

    const std::vector<std::string> lines = e2e::LogLines(program);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(e2e::kManualNormalLine))) << lines[0];
    EXPECT_EQ(lines[1].substr(8), "     Defrag could not start " + tool + ": File not found.");
    // The line is wider than the list: it scrolls sideways as far as the line goes.
    RECT client{};
    GetClientRect(log, &client);
    EXPECT_TRUE(sideways()) << "no horizontal scroll bar";
    const LRESULT extent = SendMessageA(log, LB_GETHORIZONTALEXTENT, 0, 0);
    EXPECT_GT(extent, client.right);
    EXPECT_TRUE(e2e::ChildProcesses(program.id(), "zelram.exe").empty());
}

}  // namespace
