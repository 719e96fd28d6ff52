// Opening and closing the saved notice gives back everything it takes: its
// window, its font, its icon and what its paint makes. Every save of an
// option file opens it, for as long as the program runs.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstdio>

#include "resources/icons/icons.h"
#include "shell/save_ok.h"
#include "tests/shell/gray_parent.h"
#include "tests/support/live_gdi_objects.h"
#include "tests/support/live_windows.h"
#include "win32/gdi.h"
#include "win32/twips.h"

namespace shell {
namespace {

using testsupport::LiveGdiObjects;
using testsupport::LiveWindows;

// Each cycle costs about 5 ms under Wine (making and destroying a window and
// painting it on screen are most of it): 10,000 would take about a minute.
constexpr int kCycles = 2000;

TEST(SaveOkLeakTest, OpenAndCloseCyclesLeaveGdiAndUserObjectsAsTheyWere) {
    // The count sees an icon that is never destroyed (its bitmaps). The first
    // icon brings a few objects of the system's own, which stay.
    icons::ProgramIcon(32);
    {
        const long before = LiveGdiObjects();
        ASSERT_GT(before, 0);
        win32::PicturePtr probe = icons::ProgramIcon(32);
        ASSERT_TRUE(probe);
        EXPECT_GT(LiveGdiObjects(), before);
        probe.reset();
        EXPECT_EQ(LiveGdiObjects(), before);
    }

    shelltest::GrayParent parent;
    parent.Create(win32::ScreenDpi());
    ASSERT_TRUE(parent.hwnd());
    SaveOk notice;
    win32::MemoryDC offScreen;
    win32::Bitmap canvas(CreateCompatibleBitmap(win32::WindowDC(nullptr).get(), 300, 60));
    win32::SelectScope hold(offScreen.get(), canvas.get());
    // Opened, painted on screen (WM_PAINT) and off screen (WM_PRINTCLIENT), closed.
    auto cycle = [&] {
        notice.Load(parent.hwnd());
        UpdateWindow(notice.hwnd());
        SendMessageA(notice.hwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(offScreen.get()), PRF_CLIENT);
        notice.Unload();
    };
    // The system keeps a few DCs and regions of its own once windows have painted.
    cycle();
    cycle();
    const long gdiBefore = LiveGdiObjects();
    const long windowsBefore = LiveWindows();
    const DWORD userBefore = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    const DWORD gdiSystemBefore = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);

    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCycles; ++i) cycle();
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d open/close cycles: %lld ms\n", kCycles, static_cast<long long>(ms));

    EXPECT_FALSE(notice.IsOpen());
    EXPECT_EQ(LiveGdiObjects(), gdiBefore);
    EXPECT_EQ(LiveWindows(), windowsBefore);
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS), userBefore);
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), gdiSystemBefore);
}

}  // namespace
}  // namespace shell
