// The saved notice: where and how it opens inside the main window,
// one notice at a time with the timer of the first opening, closed by its
// tick, by Unload or with its parent, and what it paints.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/save_ok.h"
#include "tests/shell/client_area_fixture.h"
#include "tests/shell/gray_parent.h"
#include "tests/shell/window_shots.h"
#include "tests/support/client_pixels.h"
#include "win32/dib.h"
#include "win32/gdi.h"
#include "win32/twips.h"

namespace shell {
namespace {

using shelltest::GrayParent;
using shelltest::TextOf;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBorder = RGB(128, 128, 255);

using SaveOkTest = shelltest::ClientAreaTest;

TEST_F(SaveOkTest, OpensAsABorderlessVisibleChildAtItsPlaceAboveTheOtherChildren) {
    SaveOk notice;
    EXPECT_FALSE(notice.IsOpen());
    notice.Load(parent_.hwnd());
    ASSERT_TRUE(notice.IsOpen());
    HWND w = notice.hwnd();
    ASSERT_TRUE(IsWindow(w));

    EXPECT_EQ(GetParent(w), parent_.hwnd());
    EXPECT_TRUE(IsWindowVisible(w));
    const LONG style = GetWindowLongA(w, GWL_STYLE), ex = GetWindowLongA(w, GWL_EXSTYLE);
    EXPECT_TRUE(style & WS_CHILD);
    EXPECT_FALSE(style & (WS_CAPTION | WS_BORDER | WS_THICKFRAME | WS_SYSMENU));
    EXPECT_FALSE(ex & (WS_EX_APPWINDOW | WS_EX_CLIENTEDGE | WS_EX_WINDOWEDGE | WS_EX_DLGMODALFRAME));

    // (1500, 4500), 3285 x 645 twips in the parent's client area; all of it is client area.
    RECT placed{};
    GetWindowRect(w, &placed);
    MapWindowPoints(nullptr, parent_.hwnd(), reinterpret_cast<POINT*>(&placed), 2);
    EXPECT_EQ(placed.left, Px(1500));
    EXPECT_EQ(placed.top, Px(4500));
    EXPECT_EQ(placed.right - placed.left, Px(3285));
    EXPECT_EQ(placed.bottom - placed.top, Px(645));
    RECT client{};
    GetClientRect(w, &client);
    EXPECT_EQ(client.right, Px(3285));
    EXPECT_EQ(client.bottom, Px(645));

    // Above the window that fills the parent.
    EXPECT_EQ(Children(), (std::vector<HWND>{w, sibling_}));
    EXPECT_EQ(TextOf(w), "Options have been Saved!");
    EXPECT_STREQ(SaveOk::kText, "Options have been Saved!");

    // Timer3 runs on the notice from its opening.
    EXPECT_EQ(notice.Timer3.Interval(), 2000u);
    EXPECT_EQ(notice.Timer3.id(), SaveOk::kTimer3);
    EXPECT_TRUE(notice.Timer3.Enabled());
    EXPECT_TRUE(KillTimer(w, SaveOk::kTimer3));

    notice.Unload();
    EXPECT_FALSE(notice.IsOpen());
    EXPECT_FALSE(IsWindow(w));
    EXPECT_FALSE(notice.Timer3.Enabled());
    EXPECT_EQ(Children(), std::vector<HWND>{sibling_});
    notice.Unload();  // closed: nothing
    EXPECT_FALSE(notice.IsOpen());
}

TEST_F(SaveOkTest, LoadWhileOpenOpensNoSecondNoticeAndKeepsTheFirstTimer) {
    SaveOk notice;
    notice.Load(parent_.hwnd());
    ASSERT_TRUE(notice.IsOpen());
    HWND first = notice.hwnd();
    // The first opening's timer, made due at once: a second Load that restarted
    // it would put it 2000 ms away again, past the deadline below.
    ASSERT_TRUE(SetTimer(first, SaveOk::kTimer3, 1, nullptr));

    notice.Load(parent_.hwnd());
    EXPECT_EQ(notice.hwnd(), first);
    EXPECT_EQ(Children(), (std::vector<HWND>{first, sibling_}));
    EXPECT_EQ(notice.Timer3.Interval(), 2000u);

    EXPECT_TRUE(shelltest::PumpUntil([&] { return !notice.IsOpen(); }, 1000));
    EXPECT_FALSE(IsWindow(first));
    EXPECT_FALSE(notice.Timer3.Enabled());
    EXPECT_EQ(Children(), std::vector<HWND>{sibling_});
}

TEST_F(SaveOkTest, TheTickClosesItAndTheNextLoadOpensANewOne) {
    SaveOk notice;
    notice.Load(parent_.hwnd());
    ASSERT_TRUE(notice.IsOpen());
    HWND first = notice.hwnd();

    SendMessageA(first, WM_TIMER, SaveOk::kTimer3 + 1, 0);  // not its timer
    EXPECT_TRUE(notice.IsOpen());
    SendMessageA(first, WM_TIMER, SaveOk::kTimer3, 0);
    EXPECT_FALSE(notice.IsOpen());
    EXPECT_FALSE(IsWindow(first));
    EXPECT_FALSE(notice.Timer3.Enabled());

    notice.Load(parent_.hwnd());
    ASSERT_TRUE(notice.IsOpen());
    EXPECT_TRUE(IsWindow(notice.hwnd()));
    EXPECT_TRUE(notice.Timer3.Enabled());
    EXPECT_EQ(Children(), (std::vector<HWND>{notice.hwnd(), sibling_}));
    EXPECT_TRUE(KillTimer(notice.hwnd(), SaveOk::kTimer3));  // the new window has its own Timer3
}

TEST_F(SaveOkTest, ClosingTheParentClosesItAndALaterLoadOpensAgain) {
    SaveOk notice;
    notice.Load(parent_.hwnd());
    ASSERT_TRUE(notice.IsOpen());
    HWND w = notice.hwnd();

    DestroyWindow(parent_.hwnd());
    EXPECT_FALSE(IsWindow(w));
    EXPECT_FALSE(notice.IsOpen());
    EXPECT_FALSE(notice.Timer3.Enabled());
    notice.Unload();  // already closed: nothing

    GrayParent other;
    other.Create(dpi_);
    notice.Load(other.hwnd());
    ASSERT_TRUE(notice.IsOpen());
    EXPECT_EQ(GetParent(notice.hwnd()), other.hwnd());
    EXPECT_TRUE(notice.Timer3.Enabled());
}

TEST_F(SaveOkTest, DestroyingTheObjectClosesTheNotice) {
    HWND w = nullptr;
    {
        SaveOk notice;
        notice.Load(parent_.hwnd());
        w = notice.hwnd();
        ASSERT_TRUE(IsWindow(w));
    }
    EXPECT_FALSE(IsWindow(w));
    EXPECT_EQ(Children(), std::vector<HWND>{sibling_});
}

TEST_F(SaveOkTest, PaintsTheFrameTheIconAndTheText) {
    SaveOk notice;
    notice.Load(parent_.hwnd());
    ASSERT_TRUE(notice.IsOpen());
    testsupport::ClientPixels pixels(notice.hwnd());
    ASSERT_EQ(pixels.width(), Px(3285));
    ASSERT_EQ(pixels.height(), Px(645));

    // The frame: 3255 x 615 twips from the corner, a 2-pixel border, rounded corners.
    const int frameRight = Px(3255), frameBottom = Px(615);
    const int midX = Px(780), midY = frameBottom / 2;  // between the icon and the text
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(pixels.At(i, midY), kBorder) << "left edge, column " << i;
        EXPECT_EQ(pixels.At(frameRight - 1 - i, midY), kBorder) << "right edge";
        EXPECT_EQ(pixels.At(midX, i), kBorder) << "top edge, row " << i;
        EXPECT_EQ(pixels.At(midX, frameBottom - 1 - i), kBorder) << "bottom edge";
    }
    EXPECT_EQ(pixels.At(2, midY), kWhite);
    EXPECT_EQ(pixels.At(midX, midY), kWhite);
    EXPECT_EQ(pixels.At(0, 0), kWhite) << "the corner is rounded off";
    // The window is larger than the frame; the rest is its white background.
    EXPECT_EQ(pixels.At(frameRight, midY), kWhite);
    EXPECT_EQ(pixels.At(pixels.width() - 1, pixels.height() - 1), kWhite);

    const RECT icon{Px(240), Px(70), Px(240) + Px(480), Px(70) + Px(480)};
    const RECT text{Px(840), Px(195), Px(840) + Px(2295), Px(195) + Px(255)};
    // Inside the border, everything but the icon and the text is white.
    const RECT inside{2, 2, frameRight - 2, frameBottom - 2};
    int iconInk = 0, textInk = 0, exactTextColour = 0, navyElsewhere = 0, inkElsewhere = 0;
    RECT navyBox{pixels.width(), pixels.height(), -1, -1};
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            const COLORREF c = pixels.At(x, y);
            const POINT p{x, y};
            // Dark navy: the text colour (0, 0, 64), or nearly where the glyphs' edges are smoothed.
            const bool navy = GetRValue(c) <= 48 && GetGValue(c) <= 48 && GetBValue(c) >= 40 && GetBValue(c) <= 112;
            if (PtInRect(&icon, p)) {
                iconInk += c != kWhite;
            } else if (PtInRect(&text, p)) {
                textInk += navy;
                exactTextColour += c == RGB(0, 0, 64);
                if (navy) {
                    navyBox.left = std::min<LONG>(navyBox.left, x);
                    navyBox.right = std::max<LONG>(navyBox.right, x + 1);
                    navyBox.top = std::min<LONG>(navyBox.top, y);
                    navyBox.bottom = std::max<LONG>(navyBox.bottom, y + 1);
                }
            } else {
                navyElsewhere += navy;
                // The rounded corners' arcs reach a little way in.
                const bool nearCorner = (x < Px(120) || x >= frameRight - Px(120)) &&
                                        (y < Px(120) || y >= frameBottom - Px(120));
                inkElsewhere += PtInRect(&inside, p) && !nearCorner && c != kWhite;
            }
        }
    EXPECT_GT(iconInk, (icon.right - icon.left) * (icon.bottom - icon.top) / 3) << "the program icon";
    EXPECT_GT(textInk, 100) << "the text in dark navy";
    EXPECT_GT(exactTextColour, 20) << "glyph stems in exactly (0, 0, 64)";
    EXPECT_EQ(navyElsewhere, 0);
    EXPECT_EQ(inkElsewhere, 0);
    // The text starts at the box's left and is not cut at its right.
    EXPECT_LE(navyBox.left, text.left + 2);
    EXPECT_LT(navyBox.right, text.right);
}

// WM_PAINT draws through an off-screen buffer: what reaches the screen is what
// WM_PRINTCLIENT renders, pixel for pixel.
TEST_F(SaveOkTest, TheScreenShowsWhatThePrintedClientShows) {
    SaveOk notice;
    notice.Load(parent_.hwnd());
    ASSERT_TRUE(notice.IsOpen());
    SetWindowPos(parent_.hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    RedrawWindow(parent_.hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    testsupport::ClientPixels printed(notice.hwnd());

    const int w = printed.width(), h = printed.height();
    BITMAPINFO bi = win32::TopDownDib(w, h, 32);
    void* bits = nullptr;
    win32::MemoryDC dc;
    win32::Bitmap bitmap(CreateDIBSection(dc.get(), &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
    ASSERT_TRUE(bitmap);
    // The screen where the notice lies, pixels that differ from the print.
    const auto differingOnScreen = [&] {
        {
            win32::SelectScope hold(dc.get(), bitmap.get());
            POINT corner{0, 0};
            ClientToScreen(notice.hwnd(), &corner);
            win32::WindowDC screen(nullptr);
            if (!BitBlt(dc.get(), 0, 0, w, h, screen.get(), corner.x, corner.y, SRCCOPY)) return -1;
        }
        GdiFlush();
        const auto* p = static_cast<const std::uint32_t*>(bits);
        int count = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::uint32_t v = p[static_cast<size_t>(y) * w + x];
                count += RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF) != printed.At(x, y);
            }
        return count;
    };
    // The display may take a moment to show what was painted on a loaded machine.
    int differing = differingOnScreen();
    shelltest::PumpUntil([&] { return (differing = differingOnScreen()) == 0; }, 2000);
    EXPECT_EQ(differing, 0);
    SetWindowPos(parent_.hwnd(), HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace
}  // namespace shell
