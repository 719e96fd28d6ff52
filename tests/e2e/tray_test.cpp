// The tray from outside, as the notification area drives it: Pic1 hears the
// icon's mouse messages; the pop-up menu and the exit question are worked by
// keys and buttons.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>

#include "tests/e2e/program_driver.h"

namespace {

using e2e::ProgramCopy;
using e2e::ShownWindowOf;
using e2e::RunningProgram;

bool WaitFor(const std::function<bool()>& done, DWORD ms = 10000) {
    const ULONGLONG until = GetTickCount64() + ms;
    while (!done()) {
        if (GetTickCount64() > until) return false;
        Sleep(20);
    }
    return true;
}

class TrayTest : public ::testing::Test {
protected:
    ProgramCopy copy{"Korvane Tray"};
    std::unique_ptr<RunningProgram> program;
    HWND pic1 = nullptr;

    void SetUp() override {
        program = std::make_unique<RunningProgram>(copy);
        ASSERT_NE(program->window(), nullptr);
        pic1 = RunningProgram::FindIn(program->window(), "KorvanePictureBox", "Pic1");
        ASSERT_NE(pic1, nullptr);
    }
    // What the notification area sends for a mouse message over the icon.
    void Notify(UINT mouseMessage) { PostMessageA(pic1, WM_MOUSEMOVE, 0, mouseMessage); }
    // Opens the menu with a right click and walks it with `keys`.
    void ChooseFromMenu(std::initializer_list<WPARAM> keys) {
        Notify(WM_RBUTTONUP);
        HWND menu = nullptr;
        ASSERT_TRUE(WaitFor([&] { return (menu = ShownWindowOf(program->id(), "#32768")) != nullptr; }));
        for (WPARAM key : keys) {
            PostMessageA(menu, WM_KEYDOWN, key, 0);
            PostMessageA(menu, WM_KEYUP, key, 0);
        }
    }
    bool Shown() { return IsWindowVisible(program->window()) != FALSE; }
    bool AutoPurging() {
        return SendMessageA(RunningProgram::FindIn(program->window(), "Button", "Activate Automatic Defrag"),
                            BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
};

TEST_F(TrayTest, HideShowAndDisableAutoDefragFromTheMenuAndADoubleClick) {
    // The first entry is "- Korvane -", then "Hide".
    ChooseFromMenu({VK_DOWN, VK_DOWN, VK_RETURN});
    EXPECT_TRUE(WaitFor([&] { return !Shown(); })) << "Hide";

    Notify(WM_LBUTTONDBLCLK);
    EXPECT_TRUE(WaitFor([&] { return Shown(); })) << "double-click";
    HWND ram = RunningProgram::FindIn(program->window(), "KorvaneContainer", "RAM and SwapFile Optimizer");
    EXPECT_TRUE(IsWindowVisible(ram));

    // "Options", then its first entries "Configuration" and "Disable Auto-Defrag".
    EXPECT_FALSE(AutoPurging());
    ChooseFromMenu({VK_UP, VK_UP, VK_UP, VK_RIGHT, VK_DOWN, VK_RETURN});
    EXPECT_TRUE(WaitFor([&] { return AutoPurging(); })) << "Disable Auto-Defrag switches automatic purging on";
}

TEST_F(TrayTest, ExitAsksAndEndsTheProgramOnlyOnYes) {
    const auto answer = [&](const char* button) {
        HWND question = nullptr;
        ASSERT_TRUE(WaitFor([&] { return (question = ShownWindowOf(program->id(), "#32770", "Korvane2")) != nullptr; }));
        EXPECT_NE(RunningProgram::FindIn(question, "Static", "You want to exit from Korvane?"), nullptr);
        HWND b = RunningProgram::FindIn(question, "Button", button);
        ASSERT_NE(b, nullptr) << button;
        PostMessageA(b, BM_CLICK, 0, 0);
    };
    // "Exit" is the last entry.
    ChooseFromMenu({VK_UP, VK_RETURN});
    answer("&No");
    EXPECT_TRUE(WaitFor([&] { return !ShownWindowOf(program->id(), "#32770", "Korvane2"); }));
    EXPECT_EQ(WaitForSingleObject(program->process(), 500), static_cast<DWORD>(WAIT_TIMEOUT));
    EXPECT_TRUE(Shown());

    ChooseFromMenu({VK_UP, VK_RETURN});
    answer("&Yes");
    EXPECT_EQ(WaitForSingleObject(program->process(), 10000), static_cast<DWORD>(WAIT_OBJECT_0));
}

}  // namespace
