// The tray's exit question as the user meets it: a modal box whose loop goes
// on delivering what the notification area posts. The icon's re-entrancy
// guard must already hold when the question opens, so that a click on the
// icon meanwhile neither shows the window nor opens a second menu.
#include <gtest/gtest.h>
#include <windows.h>

#include <deque>
#include <memory>
#include <string>

#include "app/main_window.h"
#include "shell/mdi_form1.h"
#include "tests/shell/optimizer_on_fakes.h"

namespace shell {
namespace {

using namespace optimizer::testing;
using namespace shell::testing;

// The pop-up menu: counts its openings and chooses "Exit".
class ExitFromMenu final : public TrayMenuPopup {
public:
    optimizer::RamDef* window = nullptr;
    int shown = 0;
    UINT Track(HMENU, HWND) override {
        ++shown;
        return window->mnuSysTray.IdOf("mnuExit");
    }
};

class TrayQuestionTest : public ::testing::Test, protected FakeMachine {
protected:
    ExitFromMenu trayMenu;
    std::unique_ptr<app::Optimizer> optimizer;
    std::unique_ptr<MDIForm1> main;
    int ended = 0;

    void SetUp() override {
        optimizer = OptimizerOnFakes(*this, [] { return std::string("C:\\Program Files\\Korvane"); });
        main = std::make_unique<app::MainWindow>(*optimizer, MainSeams{&messages, nullptr, &trayMenu});
        main->Ended = [this] { ++ended; };
        ASSERT_TRUE(main->Load());
        trayMenu.window = &optimizer->window();  // made by the load
    }
    void TearDown() override {
        main.reset();
        optimizer.reset();
    }
    // A mouse message on the icon, as the notification area delivers it: posted to the picture box.
    void PostToIcon(UINT mouseMessage) {
        PostMessageA(optimizer->window().Pic1().hwnd(), WM_MOUSEMOVE, 0, mouseMessage);
    }
};

TEST_F(TrayQuestionTest, ClicksOnTheIconWhileTheExitQuestionIsOpenAreIgnored) {
    main->Hide();
    messages.answer = IDNO;
    messages.openMs = 200;
    // The user double-clicks the icon, then right-clicks it, while the question waits.
    messages.whileOpen = [this] {
        if (messages.shown.size() > 1) return;
        PostToIcon(WM_LBUTTONDBLCLK);
        PostToIcon(WM_RBUTTONUP);
    };
    SendMessageA(optimizer->window().Pic1().hwnd(), WM_MOUSEMOVE, 0, WM_RBUTTONUP);
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown[0].text, "You want to exit from Korvane?");
    EXPECT_EQ(messages.shown.size(), 1u) << "a second exit question opened under the first";
    EXPECT_EQ(trayMenu.shown, 1) << "the menu opened again under the question";
    EXPECT_FALSE(IsWindowVisible(main->hwnd())) << "the double-click under the question showed the window";
    EXPECT_TRUE(main->IsLoaded());
    EXPECT_EQ(ended, 0);

    // Once the question is answered, the icon answers again.
    messages.whileOpen = nullptr;
    SendMessageA(optimizer->window().Pic1().hwnd(), WM_MOUSEMOVE, 0, WM_LBUTTONDBLCLK);
    EXPECT_TRUE(IsWindowVisible(main->hwnd()));
}

}  // namespace
}  // namespace shell
