// A double-click on the tray icon brings the main window to the front, where
// the user can work it at once: visible and the foreground window, whether it
// was hidden in the tray or only covered by another program's window.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>

#include "tests/e2e/other_window.h"
#include "tests/e2e/program_driver.h"
#include "tests/support/message_pump.h"

namespace {

using e2e::OtherWindow;
using e2e::ProgramCopy;
using e2e::RunningProgram;
using testsupport::PumpUntil;

std::string Describe(HWND w) {
    if (!w) return "no window";
    char caption[256] = {};
    GetWindowTextA(w, caption, sizeof caption);
    return std::string("\"") + caption + "\"";
}

enum class Before { HiddenInTheTray, CoveredByAnotherWindow };

TEST(TrayDoubleClick, BringsTheMainWindowToTheFront) {
    ProgramCopy copy("Korvane Front");
    RunningProgram program(copy);
    ASSERT_NE(program.window(), nullptr);
    HWND main = program.window();
    HWND pic1 = RunningProgram::FindIn(main, "KorvanePictureBox", "Pic1");
    ASSERT_NE(pic1, nullptr);

    for (Before before : {Before::HiddenInTheTray, Before::CoveredByAnotherWindow}) {
        const char* what = before == Before::HiddenInTheTray ? "hidden in the tray" : "covered by another window";
        // Minimising sends the program to the tray.
        if (before == Before::HiddenInTheTray) {
            PostMessageA(main, WM_SYSCOMMAND, SC_MINIMIZE, 0);
            ASSERT_TRUE(PumpUntil([&] { return !IsWindowVisible(main); }, 10000)) << what;
        }
        OtherWindow other;
        ASSERT_NE(other.hwnd(), nullptr);
        ASSERT_TRUE(other.BringToFront()) << what << ": the test's window never came to the front";
        ASSERT_EQ(IsWindowVisible(main) != FALSE, before == Before::CoveredByAnotherWindow) << what;

        // What the notification area sends for a double-click on the icon.
        PostMessageA(pic1, WM_MOUSEMOVE, 0, WM_LBUTTONDBLCLK);
        EXPECT_TRUE(PumpUntil([&] { return IsWindowVisible(main) && GetForegroundWindow() == main; }, 10000))
            << what << ": visible " << (IsWindowVisible(main) ? "yes" : "no") << ", in front "
            << Describe(GetForegroundWindow());
    }
}

}  // namespace
