// Before the tray menu opens, the program's top-level window is brought to the
// front (only a top-level window takes the foreground, and without it the menu
// would not close on a click elsewhere); after it returns, a null message is
// posted to that window.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "app/main_window.h"
#include "shell/mdi_form1.h"
#include "tests/shell/optimizer_on_fakes.h"
#include "tests/support/temp_folder.h"

namespace shell {
namespace {

using namespace optimizer::testing;
using namespace shell::testing;

// Whether a null message for `w` waits in this thread's queue; every message
// for `w` is taken out and run, as the platform's loop would.
bool RunQueued(HWND w, int* nulls) {
    bool any = false;
    for (MSG msg; PeekMessageA(&msg, w, 0, 0, PM_REMOVE);) {
        if (msg.message == WM_NULL) {
            ++*nulls;
            any = true;
        }
        DispatchMessageA(&msg);
    }
    return any;
}

// The menu as the platform runs it: while it is open, pending messages run.
// It notes the window in front and the null messages that came before it.
class FrontRecordingMenu final : public TrayMenuPopup {
public:
    HWND main = nullptr;
    HWND front = nullptr;
    int shown = 0;
    int nullsBefore = 0;
    UINT Track(HMENU, HWND) override {
        ++shown;
        front = GetForegroundWindow();
        RunQueued(main, &nullsBefore);
        return 0;
    }
};

std::string Describe(HWND w, HWND main) {
    if (!w) return "no window";
    if (w == main) return "the main window";
    char caption[128] = {};
    GetWindowTextA(w, caption, sizeof caption);
    return std::string("\"") + caption + "\"" + (GetAncestor(w, GA_ROOT) == w ? "" : ", a child window");
}

class TrayMenuFrontTest : public ::testing::Test, protected FakeMachine {
protected:
    FrontRecordingMenu trayMenu;
    testsupport::TempFolder folder{"Korvane Tray Front"};
    std::unique_ptr<app::Optimizer> optimizer;
    std::unique_ptr<MDIForm1> main;
    HWND other = nullptr;

    void SetUp() override {
        optimizer = OptimizerOnFakes(*this, [this] { return folder.path(); });
        main = std::make_unique<app::MainWindow>(*optimizer, MainSeams{&messages, nullptr, &trayMenu});
        main->Ended = [] {};
        ASSERT_TRUE(main->Load());
        trayMenu.main = main->hwnd();
        // Another program's window, in front of the main window.
        other = CreateWindowExA(0, "STATIC", "Another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 300, 200,
                                nullptr, nullptr, nullptr, nullptr);
    }
    void TearDown() override {
        if (other) DestroyWindow(other);
        main.reset();
        optimizer.reset();
    }
};

TEST_F(TrayMenuFrontTest, TheTopLevelWindowComesForwardAndHearsANullMessageAfterTheMenu) {
    const struct {
        const char* name;
        bool hidden;
    } cases[] = {{"hidden in the tray", true}, {"covered by another window", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.hidden ? main->Hide() : main->ShowNormal();
        ASSERT_TRUE(SetForegroundWindow(other));
        ASSERT_EQ(GetForegroundWindow(), other);
        int nulls = 0;
        RunQueued(main->hwnd(), &nulls);
        trayMenu.shown = 0;
        trayMenu.nullsBefore = 0;

        SendMessageA(optimizer->window().Pic1().hwnd(), WM_MOUSEMOVE, 0, WM_RBUTTONUP);
        ASSERT_EQ(trayMenu.shown, 1);
        EXPECT_EQ(trayMenu.front, main->hwnd()) << "in front: " << Describe(trayMenu.front, main->hwnd());
        EXPECT_EQ(GetAncestor(trayMenu.front, GA_ROOT), trayMenu.front) << "a child window cannot be in front";
        EXPECT_EQ(trayMenu.nullsBefore, 0) << "the null message came before the menu returned";
        nulls = 0;
        EXPECT_TRUE(RunQueued(main->hwnd(), &nulls)) << "no null message for the main window after the menu";
        EXPECT_EQ(nulls, 1);
        EXPECT_EQ(IsWindowVisible(main->hwnd()) != FALSE, !c.hidden) << "the menu alone shows or hides nothing";
    }
}

}  // namespace
}  // namespace shell
