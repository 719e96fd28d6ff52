// The splash: a borderless, disabled card centred on the screen with its
// frame, logo and two lines; shown only after the main window has loaded and
// above it; closed by its tick without ending the program, and never shown
// when it was closed, or could not be closed, by the time the load ended.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <functional>

#include "shell/zel_splash.h"
#include "tests/shell/gray_parent.h"
#include "tests/shell/window_shots.h"
#include "tests/support/client_pixels.h"
#include "win32/do_events.h"
#include "win32/twips.h"

namespace shell {
namespace {

using shelltest::GrayParent;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kFrameGray = RGB(192, 192, 192);

bool Reddish(COLORREF c) { return GetRValue(c) >= 160 && GetGValue(c) <= 96 && GetBValue(c) <= 96; }
// Black and the grays of smoothed black glyph edges, not the logo's navy.
bool Blackish(COLORREF c) {
    const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
    return r <= 96 && std::abs(r - g) <= 8 && std::abs(g - b) <= 8;
}

class ZelSplashTest : public ::testing::Test {
protected:
    void SetUp() override { dpi_ = win32::ScreenDpi(); }
    int Px(int twips) const { return win32::TwipsToPixels(twips, dpi_); }
    RECT Box(int left, int top, int width, int height) const {
        return {Px(left), Px(top), Px(left) + Px(width), Px(top) + Px(height)};
    }
    // The main window, loaded by the splash as the program's start does.
    void LoadMainWindow() {
        main_.Create(dpi_);
        ASSERT_TRUE(main_.hwnd());
    }

    int dpi_ = 96;
    GrayParent main_;
};

TEST_F(ZelSplashTest, ShowsABorderlessDisabledCardCentredOnTheScreenWithoutATaskbarButton) {
    ZelSplash splash;
    EXPECT_FALSE(splash.IsOpen());
    splash.Create();
    ASSERT_TRUE(splash.IsOpen());
    HWND w = splash.hwnd();
    EXPECT_TRUE(IsWindowVisible(w));
    EXPECT_EQ(GetParent(w), nullptr);
    EXPECT_EQ(shelltest::TextOf(w), "Korvane 2");

    const LONG style = GetWindowLongA(w, GWL_STYLE), ex = GetWindowLongA(w, GWL_EXSTYLE);
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_FALSE(style & (WS_CAPTION | WS_BORDER | WS_DLGFRAME | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX |
                          WS_MAXIMIZEBOX));
    EXPECT_FALSE(IsWindowEnabled(w));
    EXPECT_TRUE(ex & WS_EX_TOOLWINDOW);
    EXPECT_FALSE(ex & WS_EX_APPWINDOW);

    // 5550 x 2070 twips, all of it client area, in the middle of the screen.
    RECT r{};
    GetWindowRect(w, &r);
    EXPECT_EQ(r.right - r.left, Px(5550));
    EXPECT_EQ(r.bottom - r.top, Px(2070));
    EXPECT_LE(std::abs(r.left + r.right - GetSystemMetrics(SM_CXSCREEN)), 1);
    EXPECT_LE(std::abs(r.top + r.bottom - GetSystemMetrics(SM_CYSCREEN)), 1);
    RECT client{};
    GetClientRect(w, &client);
    EXPECT_EQ(client.right, Px(5550));
    EXPECT_EQ(client.bottom, Px(2070));

    // Timer1 runs on the splash from its creation.
    EXPECT_EQ(splash.Timer1.Interval(), 2000u);
    EXPECT_TRUE(splash.Timer1.Enabled());
    EXPECT_TRUE(KillTimer(w, ZelSplash::kTimer1));
}

TEST_F(ZelSplashTest, PaintsTheFrameLineTheLogoAndBothLinesCentred) {
    ZelSplash splash;
    splash.Create();
    ASSERT_TRUE(splash.IsOpen());
    const shelltest::Shot shot = shelltest::Shot::Rendered(splash.hwnd());
    ASSERT_EQ(shot.width(), Px(5550));

    // The frame line: (10, 10), 5535 x 2055 twips, 2 pixels wide, not filled.
    const RECT frame = Box(10, 10, 5535, 2055);
    const int midY = (frame.top + frame.bottom) / 2, nearX = Px(100);  // clear of the logo and the lines
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(shot.At(frame.left + i, midY), kFrameGray) << "left, column " << i;
        EXPECT_EQ(shot.At(frame.right - 1 - i, midY), kFrameGray) << "right, column " << i;
        EXPECT_EQ(shot.At(nearX, frame.top + i), kFrameGray) << "top, row " << i;
        EXPECT_EQ(shot.At(nearX, frame.bottom - 1 - i), kFrameGray) << "bottom, row " << i;
    }
    EXPECT_EQ(shot.At(frame.left + 2, midY), kWhite) << "the frame is not filled";
    EXPECT_EQ(shot.At(nearX, frame.top + 2), kWhite);
    ASSERT_GT(frame.left, 0);
    EXPECT_EQ(shot.At(frame.left - 1, midY), kWhite) << "outside the frame";

    const RECT logo = Box(530, 120, 4515, 1155);
    const RECT first = Box(240, 1320, 5055, 375), second = Box(240, 1680, 5055, 375);
    auto exactly = [](COLORREF colour) { return [colour](COLORREF c) { return c == colour; }; };
    auto notWhite = [](COLORREF c) { return c != kWhite; };

    // The logo fills a good part of its box.
    const int logoArea = (logo.right - logo.left) * (logo.bottom - logo.top);
    EXPECT_GT(shot.Count(logo, notWhite), logoArea / 8);

    // First line black, second red, each whole and centred in its box.
    EXPECT_GT(shot.Count(first, exactly(RGB(0, 0, 0))), 50);
    EXPECT_GT(shot.Count(second, exactly(RGB(255, 0, 0))), 50);
    const struct {
        const char* name;
        RECT box;
        std::function<bool(COLORREF)> ink;
    } lines[] = {{"first line", first, Blackish}, {"second line", second, Reddish}};
    for (const auto& line : lines) {
        SCOPED_TRACE(line.name);
        const RECT ink = shot.Box(line.box, line.ink);
        ASSERT_GT(ink.right, 0);
        EXPECT_GT(ink.left, line.box.left);
        EXPECT_LT(ink.right, line.box.right);
        EXPECT_GE(ink.top, line.box.top);
        EXPECT_LE(ink.bottom, line.box.bottom);
        EXPECT_LE(std::abs((ink.left + ink.right) - (line.box.left + line.box.right)), 4) << "centred";
        // That line's colour appears nowhere else but in the logo.
        int elsewhere = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const POINT p{x, y};
                elsewhere += !PtInRect(&line.box, p) && !PtInRect(&logo, p) && line.ink(shot.At(x, y));
            }
        EXPECT_EQ(elsewhere, 0);
    }
    // Inside the frame line, nothing but the logo and the two lines.
    const RECT inside{frame.left + 2, frame.top + 2, frame.right - 2, frame.bottom - 2};
    int stray = 0;
    for (int y = inside.top; y < inside.bottom; ++y)
        for (int x = inside.left; x < inside.right; ++x) {
            const POINT p{x, y};
            stray += !PtInRect(&logo, p) && !PtInRect(&first, p) && !PtInRect(&second, p) && shot.At(x, y) != kWhite;
        }
    EXPECT_EQ(stray, 0);
}

// WM_PAINT draws through an off-screen buffer: the screen shows what
// WM_PRINTCLIENT renders, pixel for pixel.
TEST_F(ZelSplashTest, TheScreenShowsWhatThePrintedClientShows) {
    ZelSplash splash;
    splash.Create();
    ASSERT_TRUE(splash.IsOpen());
    shelltest::BringToScreen(splash.hwnd());
    const shelltest::Shot screen = shelltest::Shot::OnScreen(splash.hwnd());
    const testsupport::ClientPixels printed(splash.hwnd());
    ASSERT_EQ(screen.pixels().size(), printed.pixels().size());
    int differing = 0;
    for (size_t i = 0; i < screen.pixels().size(); ++i) differing += screen.pixels()[i] != printed.pixels()[i];
    EXPECT_EQ(differing, 0);
}

TEST_F(ZelSplashTest, TheMainWindowLoadsFirstAndTheSplashShowsAboveIt) {
    ZelSplash splash;
    bool loaded = false, hiddenWhileLoading = false, timerRunningWhileLoading = false;
    splash.LoadMainWindow = [&] {
        loaded = true;
        hiddenWhileLoading = IsWindow(splash.hwnd()) && !IsWindowVisible(splash.hwnd());
        timerRunningWhileLoading = splash.Timer1.Enabled();
        LoadMainWindow();
    };
    splash.Create();
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(hiddenWhileLoading);
    EXPECT_TRUE(timerRunningWhileLoading) << "Timer1 counts from the creation, not from the showing";
    ASSERT_TRUE(splash.IsOpen());
    EXPECT_TRUE(IsWindowVisible(splash.hwnd()));

    bool above = false;
    for (HWND below = GetWindow(splash.hwnd(), GW_HWNDNEXT); below; below = GetWindow(below, GW_HWNDNEXT))
        above |= below == main_.hwnd();
    EXPECT_TRUE(above) << "the splash lies above the main window";
}

TEST_F(ZelSplashTest, ItsTickClosesItAndTheProgramGoesOn) {
    ZelSplash splash;
    splash.LoadMainWindow = [&] { LoadMainWindow(); };
    splash.Create();
    ASSERT_TRUE(splash.IsOpen());
    HWND w = splash.hwnd();

    SendMessageA(w, WM_TIMER, ZelSplash::kTimer1 + 1, 0);  // not its timer
    EXPECT_TRUE(splash.IsOpen());
    // Its own timer, made due at once.
    ASSERT_TRUE(SetTimer(w, ZelSplash::kTimer1, 1, nullptr));
    EXPECT_TRUE(shelltest::PumpUntil([&] { return !splash.IsOpen(); }, 5000));
    EXPECT_FALSE(IsWindow(w));
    EXPECT_FALSE(splash.Timer1.Enabled());
    EXPECT_FALSE(shelltest::QuitPosted()) << "closing the splash does not end the program";
    EXPECT_TRUE(IsWindowVisible(main_.hwnd()));
    splash.Unload();  // closed: nothing
}

// However the splash is closed before the load ends, or when no timer would
// ever close it, it never shows and the program goes on.
TEST_F(ZelSplashTest, ASplashClosedOrUnclosableByTheEndOfTheLoadIsNeverShown) {
    const struct {
        const char* name;
        UINT interval;
        std::function<void(ZelSplash&)> duringLoad;
    } cases[] = {
        // The start-up yields to the event loop for longer than the timer.
        {"tick during the load", 1,
         [](ZelSplash& splash) {
             HWND w = splash.hwnd();
             bool shown = false;
             const ULONGLONG end = GetTickCount64() + 5000;
             while (splash.IsOpen() && GetTickCount64() < end) {
                 MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
                 win32::DoEvents();
                 shown |= splash.IsOpen() && IsWindowVisible(w);
             }
             EXPECT_FALSE(splash.IsOpen()) << "the tick came during the load";
             EXPECT_FALSE(shown);
         }},
        // A second copy of the program ends its start inside the load.
        {"unloaded during the load", 2000, [](ZelSplash& splash) { splash.Unload(); }},
        {"a timer that never fires", 0, [](ZelSplash&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZelSplash splash;
        splash.Timer1.SetInterval(c.interval);
        HWND created = nullptr;
        splash.LoadMainWindow = [&] {
            created = splash.hwnd();
            if (!main_.hwnd()) LoadMainWindow();
            c.duringLoad(splash);
        };
        splash.Create();
        ASSERT_TRUE(created);
        EXPECT_FALSE(splash.IsOpen());
        EXPECT_FALSE(IsWindow(created));
        EXPECT_EQ(FindWindowA(nullptr, "Korvane 2"), nullptr);
        EXPECT_FALSE(splash.Timer1.Enabled());
        EXPECT_FALSE(shelltest::QuitPosted()) << "the program goes on";
        EXPECT_TRUE(IsWindowVisible(main_.hwnd()));
    }
}

}  // namespace
}  // namespace shell
