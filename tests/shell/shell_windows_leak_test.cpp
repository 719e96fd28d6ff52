// Opening and closing the splash and the info window gives back everything
// they take: their windows, fonts, logo, icon and what their paints make.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <functional>

#include "resources/icons/icons.h"
#include "shell/frm_info.h"
#include "shell/zel_splash.h"
#include "tests/shell/gray_parent.h"
#include "tests/support/live_gdi_objects.h"
#include "tests/support/live_windows.h"
#include "win32/gdi.h"
#include "win32/twips.h"

namespace shell {
namespace {

using testsupport::LiveGdiObjects;
using testsupport::LiveWindows;

// A splash cycle costs about 14 ms under Wine and an info window cycle about
// 10 ms, nearly all of it the system making, showing and destroying windows.
constexpr int kCycles = 2000;

// Runs `cycle` twice (the system keeps a few objects of its own once windows
// have painted), then kCycles times, and checks that nothing stayed.
void CheckCycles(const char* what, const std::function<void()>& cycle) {
    cycle();
    cycle();
    const long gdiBefore = LiveGdiObjects();
    ASSERT_GT(gdiBefore, 0);
    const long windowsBefore = LiveWindows();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCycles; ++i) cycle();
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s: %d open/close cycles, %lld ms\n", what, kCycles, static_cast<long long>(ms));
    EXPECT_EQ(LiveGdiObjects(), gdiBefore);
    EXPECT_EQ(LiveWindows(), windowsBefore);
}

class ShellWindowsLeakTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The first icon brings a few objects of the system's own, which stay.
        icons::ProgramIcon(32);
        canvas_ = win32::Bitmap(CreateCompatibleBitmap(win32::WindowDC(nullptr).get(), 400, 200));
        ASSERT_TRUE(canvas_);
    }
    // Paints `window` off screen as a screenshot does, its children included.
    void PrintOffScreen(HWND window) {
        win32::SelectScope hold(offScreen_.get(), canvas_.get());
        SendMessageA(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(offScreen_.get()), PRF_CLIENT);
        for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            SendMessageA(child, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(offScreen_.get()), PRF_CLIENT);
    }

    win32::MemoryDC offScreen_;
    win32::Bitmap canvas_;
};

TEST_F(ShellWindowsLeakTest, SplashCyclesLeaveGdiObjectsAndWindowsAsTheyWere) {
    ZelSplash splash;
    splash.LoadMainWindow = [] {};
    CheckCycles("splash", [&] {
        splash.Create();
        UpdateWindow(splash.hwnd());
        PrintOffScreen(splash.hwnd());
        splash.Unload();
        ASSERT_FALSE(splash.IsOpen());
    });
}

TEST_F(ShellWindowsLeakTest, InfoWindowCyclesLeaveGdiObjectsAndWindowsAsTheyWere) {
    shelltest::GrayParent parent;
    parent.Create(win32::ScreenDpi());
    ASSERT_TRUE(parent.hwnd());
    FrmInfo info;
    int turn = 0;
    CheckCycles("info window", [&] {
        info.Load(parent.hwnd());
        UpdateWindow(info.hwnd());
        PrintOffScreen(info.hwnd());
        // Closed by its close box, and on the next turn by Unload.
        if (++turn % 2) SendMessageA(info.hwnd(), WM_CLOSE, 0, 0);
        else info.Unload();
        ASSERT_FALSE(info.IsOpen());
    });
}

}  // namespace
}  // namespace shell
