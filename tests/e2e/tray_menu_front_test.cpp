// The tray menu comes up with the program in front: its top-level main window
// is the foreground window while the menu is open, whether the program was
// hidden in the tray or covered by another program's window. Without that,
// the menu would not close when the user clicks elsewhere.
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
    char caption[256] = {}, name[64] = {};
    GetWindowTextA(w, caption, sizeof caption);
    GetClassNameA(w, name, sizeof name);
    return std::string("\"") + caption + "\" of class " + name + (GetAncestor(w, GA_ROOT) == w ? "" : ", a child");
}

// The shown pop-up menu of the process, or null.
HWND OpenMenu(DWORD process) {
    HWND w = nullptr;
    while ((w = FindWindowExA(nullptr, w, "#32768", nullptr)) != nullptr) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner == process && IsWindowVisible(w)) return w;
    }
    return nullptr;
}

TEST(TrayMenuFront, TheMainWindowIsInFrontWhileTheMenuIsOpen) {
    ProgramCopy copy("Korvane Tray Front");
    RunningProgram program(copy);
    ASSERT_NE(program.window(), nullptr);
    HWND main = program.window();
    HWND pic1 = RunningProgram::FindIn(main, "KorvanePictureBox", "Pic1");
    ASSERT_NE(pic1, nullptr);

    for (bool hidden : {true, false}) {
        SCOPED_TRACE(hidden ? "hidden in the tray" : "covered by another window");
        if (hidden) {
            PostMessageA(main, WM_SYSCOMMAND, SC_MINIMIZE, 0);  // minimising sends it to the tray
            ASSERT_TRUE(PumpUntil([&] { return !IsWindowVisible(main); }, 10000));
        }
        OtherWindow other;
        ASSERT_NE(other.hwnd(), nullptr);
        ASSERT_TRUE(other.BringToFront()) << "the test's window never came to the front";

        // What the notification area sends for a right click on the icon.
        PostMessageA(pic1, WM_MOUSEMOVE, 0, WM_RBUTTONUP);
        HWND menu = nullptr;
        ASSERT_TRUE(PumpUntil([&] { return (menu = OpenMenu(program.id())) != nullptr; }, 10000)) << "no menu";
        const HWND front = GetForegroundWindow();
        EXPECT_EQ(front, main) << "in front while the menu is open: " << Describe(front);

        // Closed without a choice; the program answers again and is where it was.
        PostMessageA(menu, WM_KEYDOWN, VK_ESCAPE, 0);
        PostMessageA(menu, WM_KEYUP, VK_ESCAPE, 0);
        EXPECT_TRUE(PumpUntil([&] { return OpenMenu(program.id()) == nullptr; }, 10000)) << "the menu stays";
        EXPECT_TRUE(RunningProgram::Answers(main));
        EXPECT_EQ(IsWindowVisible(main) != FALSE, !hidden);
        if (hidden) {
            PostMessageA(pic1, WM_MOUSEMOVE, 0, WM_LBUTTONDBLCLK);  // back for the next case
            ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(main) != FALSE; }, 10000));
        }
    }
}

}  // namespace
