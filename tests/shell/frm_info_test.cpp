// The info window: where and how it opens inside the main window, its icon,
// title and link, the link opening the site's home page by mouse and by key,
// one window at a time with the timer of the first opening, and closed by
// its tick, its close box or with its parent.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/frm_info.h"
#include "tests/shell/client_area_fixture.h"
#include "tests/shell/gray_parent.h"
#include "tests/shell/window_shots.h"
#include "win32/twips.h"

namespace shell {
namespace {

using shelltest::GrayParent;
using shelltest::TextOf;

class RecordingOpener final : public UrlOpener {
public:
    INT_PTR Open(const std::string& address) override {
        addresses.push_back(address);
        return result;
    }
    std::vector<std::string> addresses;
    INT_PTR result = 42;
};

class FrmInfoTest : public shelltest::ClientAreaTest {
protected:
    // The icon, the title and the link drawn, the labels opaque in `labelBack`.
    void ExpectLabelsOn(COLORREF labelBack);

    // A child's place in the client area of `window`.
    static RECT PlaceIn(HWND child, HWND window) {
        RECT r{};
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }

    RecordingOpener opener_;
};

TEST_F(FrmInfoTest, OpensAsAToolWindowChildAtItsPlaceAboveTheOtherChildren) {
    FrmInfo info(opener_);
    EXPECT_FALSE(info.IsOpen());
    info.Load(parent_.hwnd());
    ASSERT_TRUE(info.IsOpen());
    HWND w = info.hwnd();
    EXPECT_EQ(GetParent(w), parent_.hwnd());
    EXPECT_TRUE(IsWindowVisible(w));
    EXPECT_EQ(TextOf(w), "Info Relase");

    const LONG style = GetWindowLongA(w, GWL_STYLE), ex = GetWindowLongA(w, GWL_EXSTYLE);
    EXPECT_TRUE(style & WS_CHILD);
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU) << "the close box";
    EXPECT_TRUE(style & WS_CLIPSIBLINGS);
    EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
    EXPECT_TRUE(ex & WS_EX_TOOLWINDOW) << "the small title bar";
    EXPECT_FALSE(ex & WS_EX_APPWINDOW);

    // (45, 255), 3540 x 2640 twips in the parent's client area, title bar and border included.
    const RECT placed = PlaceIn(w, parent_.hwnd());
    EXPECT_EQ(placed.left, Px(45));
    EXPECT_EQ(placed.top, Px(255));
    EXPECT_EQ(placed.right - placed.left, Px(3540));
    EXPECT_EQ(placed.bottom - placed.top, Px(2640));
    EXPECT_EQ(Children(), (std::vector<HWND>{w, sibling_}));

    // The title line and the link, with the texts readers get.
    HWND title = GetDlgItem(w, FrmInfo::kTitleId), link = GetDlgItem(w, FrmInfo::kRigo3Id);
    ASSERT_TRUE(title);
    ASSERT_EQ(link, info.rigo3());
    EXPECT_EQ(TextOf(title), "Korvane!");
    EXPECT_EQ(TextOf(link), "www.korvane.example");
    const RECT titleBox = PlaceIn(title, w), linkBox = PlaceIn(link, w);
    EXPECT_EQ(titleBox.left, Px(1080));
    EXPECT_EQ(titleBox.top, Px(360));
    EXPECT_EQ(linkBox.left, Px(960));
    EXPECT_EQ(linkBox.top, Px(1920));
    EXPECT_EQ(linkBox.bottom - linkBox.top, Px(255));
    EXPECT_GE(linkBox.right - linkBox.left, Px(1575));
    EXPECT_TRUE(GetWindowLongA(link, GWL_STYLE) & WS_TABSTOP) << "the keyboard reaches the link";

    // Timer2 runs on the window from its opening.
    EXPECT_EQ(info.Timer2.Interval(), 6000u);
    EXPECT_TRUE(info.Timer2.Enabled());
    EXPECT_TRUE(KillTimer(w, FrmInfo::kTimer2));

    info.Unload();
    EXPECT_FALSE(info.IsOpen());
    EXPECT_FALSE(IsWindow(w));
    EXPECT_FALSE(info.Timer2.Enabled());
    EXPECT_EQ(Children(), std::vector<HWND>{sibling_});
}

TEST_F(FrmInfoTest, TheLinkOpensTheSitesHomePageByMouseAndByKey) {
    const struct {
        const char* name;
        void (*press)(HWND link);
    } ways[] = {
        {"click",
         [](HWND link) {
             RECT r{};
             GetClientRect(link, &r);
             const LPARAM at = MAKELPARAM(r.right / 2, r.bottom / 2);
             SendMessageA(link, WM_LBUTTONDOWN, MK_LBUTTON, at);
             SendMessageA(link, WM_LBUTTONUP, 0, at);
         }},
        {"Space",
         [](HWND link) {
             SendMessageA(link, WM_KEYDOWN, VK_SPACE, 0);
             SendMessageA(link, WM_KEYUP, VK_SPACE, 0xC0000001);
         }},
        {"Enter", [](HWND link) { SendMessageA(link, WM_KEYDOWN, VK_RETURN, 0); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        RecordingOpener opener;
        FrmInfo info(opener);
        info.Load(parent_.hwnd());
        ASSERT_TRUE(info.IsOpen());
        SetFocus(info.rigo3());
        way.press(info.rigo3());
        EXPECT_EQ(opener.addresses, std::vector<std::string>{"http://www.korvane.example"});
        EXPECT_TRUE(info.IsOpen());
    }
}

TEST_F(FrmInfoTest, AFailedBrowserStartShowsNothingAndTheWindowStays) {
    opener_.result = 2;  // the shell's "file not found"
    FrmInfo info(opener_);
    info.Load(parent_.hwnd());
    ASSERT_TRUE(info.IsOpen());
    SendMessageA(info.rigo3(), WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(opener_.addresses.size(), 1u);
    EXPECT_TRUE(info.IsOpen());
    EXPECT_TRUE(info.Timer2.Enabled());
    EXPECT_EQ(Children(), (std::vector<HWND>{info.hwnd(), sibling_}));
}

TEST_F(FrmInfoTest, ThePointerOverTheLinkIsAHand) {
    FrmInfo info(opener_);
    info.Load(parent_.hwnd());
    ASSERT_TRUE(info.IsOpen());
    HCURSOR hand = LoadCursor(nullptr, IDC_HAND), arrow = LoadCursor(nullptr, IDC_ARROW);
    ASSERT_NE(hand, arrow);
    SendMessageA(info.rigo3(), WM_SETCURSOR, reinterpret_cast<WPARAM>(info.rigo3()),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), hand);
    SendMessageA(info.hwnd(), WM_SETCURSOR, reinterpret_cast<WPARAM>(info.hwnd()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), arrow) << "elsewhere on the window";
}

TEST_F(FrmInfoTest, LoadWhileOpenOpensNoSecondWindowAndKeepsTheFirstTimer) {
    FrmInfo info(opener_);
    info.Load(parent_.hwnd());
    ASSERT_TRUE(info.IsOpen());
    HWND first = info.hwnd();
    // The first opening's timer, made due at once: a second Load that restarted
    // it would put it 6000 ms away again, past the deadline below.
    ASSERT_TRUE(SetTimer(first, FrmInfo::kTimer2, 1, nullptr));

    info.Load(parent_.hwnd());
    EXPECT_EQ(info.hwnd(), first);
    EXPECT_EQ(Children(), (std::vector<HWND>{first, sibling_}));

    EXPECT_TRUE(shelltest::PumpUntil([&] { return !info.IsOpen(); }, 3000));
    EXPECT_FALSE(IsWindow(first));
    EXPECT_FALSE(info.Timer2.Enabled());
    EXPECT_EQ(Children(), std::vector<HWND>{sibling_});
}

TEST_F(FrmInfoTest, ItsTickClosesIt) {
    FrmInfo info(opener_);
    info.Load(parent_.hwnd());
    ASSERT_TRUE(info.IsOpen());
    HWND w = info.hwnd();
    SendMessageA(w, WM_TIMER, FrmInfo::kTimer2 + 1, 0);  // not its timer
    EXPECT_TRUE(info.IsOpen());
    SendMessageA(w, WM_TIMER, FrmInfo::kTimer2, 0);
    EXPECT_FALSE(info.IsOpen());
    EXPECT_FALSE(IsWindow(w));
    EXPECT_FALSE(info.Timer2.Enabled());
    EXPECT_TRUE(opener_.addresses.empty());
}

TEST_F(FrmInfoTest, TheCloseBoxClosesItAndALaterLoadOpensItWithAFreshTimer) {
    const struct {
        const char* name;
        UINT message;
        WPARAM wParam;
    } closes[] = {{"WM_CLOSE", WM_CLOSE, 0}, {"SC_CLOSE", WM_SYSCOMMAND, SC_CLOSE}};
    for (const auto& close : closes) {
        SCOPED_TRACE(close.name);
        FrmInfo info(opener_);
        info.Load(parent_.hwnd());
        ASSERT_TRUE(info.IsOpen());
        HWND first = info.hwnd();
        SendMessageA(first, close.message, close.wParam, 0);
        EXPECT_FALSE(info.IsOpen());
        EXPECT_FALSE(IsWindow(first));
        EXPECT_FALSE(info.Timer2.Enabled());
        EXPECT_EQ(Children(), std::vector<HWND>{sibling_});

        info.Load(parent_.hwnd());
        ASSERT_TRUE(info.IsOpen());
        EXPECT_EQ(Children(), (std::vector<HWND>{info.hwnd(), sibling_}));
        EXPECT_EQ(info.Timer2.Interval(), 6000u);
        EXPECT_TRUE(info.Timer2.Enabled());
        EXPECT_TRUE(KillTimer(info.hwnd(), FrmInfo::kTimer2)) << "the new window has its own Timer2";
    }
}

TEST_F(FrmInfoTest, ClosingTheParentClosesItAndALaterLoadOpensAgain) {
    FrmInfo info(opener_);
    info.Load(parent_.hwnd());
    ASSERT_TRUE(info.IsOpen());
    HWND w = info.hwnd();
    DestroyWindow(parent_.hwnd());
    EXPECT_FALSE(IsWindow(w));
    EXPECT_FALSE(info.IsOpen());
    EXPECT_FALSE(info.Timer2.Enabled());
    EXPECT_EQ(info.rigo3(), nullptr);

    GrayParent other;
    other.Create(dpi_);
    info.Load(other.hwnd());
    ASSERT_TRUE(info.IsOpen());
    EXPECT_EQ(GetParent(info.hwnd()), other.hwnd());
    EXPECT_TRUE(info.Timer2.Enabled());
}

TEST_F(FrmInfoTest, PaintsTheIconTheTitleAndTheUnderlinedLinkOnOpaqueLabels) {
    // Under the classic schemes' white title-bar text and under a dark one
    // (Wine's own, current Windows) the labels are white, never dark boxes.
    for (const COLORREF captionText : {RGB(255, 255, 255), RGB(0, 0, 0)}) {
        const int element = COLOR_CAPTIONTEXT;
        const COLORREF own = GetSysColor(element);
        SetSysColors(1, &element, &captionText);
        ExpectLabelsOn(RGB(255, 255, 255));
        SetSysColors(1, &element, &own);
    }
}

void FrmInfoTest::ExpectLabelsOn(COLORREF labelBack) {
    FrmInfo info(opener_);
    info.Load(parent_.hwnd());
    ASSERT_TRUE(info.IsOpen());
    const shelltest::Shot shot = shelltest::Shot::Rendered(info.hwnd());
    const COLORREF white = RGB(255, 255, 255);
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT), linkBlue = RGB(0, 0, 192);
    auto exactly = [](COLORREF colour) { return [colour](COLORREF c) { return c == colour; }; };

    const RECT icon{Px(480), Px(240), Px(480) + Px(480), Px(240) + Px(480)};
    EXPECT_GT(shot.Count(icon, [&](COLORREF c) { return c != white; }), Px(480) * Px(480) / 3) << "the program icon";

    const RECT title = PlaceIn(GetDlgItem(info.hwnd(), FrmInfo::kTitleId), info.hwnd());
    const RECT link = PlaceIn(info.rigo3(), info.hwnd());
    const struct {
        const char* name;
        RECT box;
        COLORREF ink;
    } labels[] = {{"title", title, highlight}, {"link", link, linkBlue}};
    for (const auto& label : labels) {
        SCOPED_TRACE(label.name);
        // Opaque: the label's box in the title-bar-text colour wherever there is no text.
        EXPECT_EQ(shot.At(label.box.right - 1, label.box.top), labelBack);
        EXPECT_EQ(shot.At(label.box.right - 1, label.box.bottom - 1), labelBack);
        EXPECT_GT(shot.Count(label.box, exactly(label.ink)), 30);
        // The whole text: its ink ends before the box does.
        const RECT ink = shot.Box(label.box, exactly(label.ink));
        EXPECT_LT(ink.right, label.box.right);
        EXPECT_EQ(shot.Count(RECT{0, 0, shot.width(), shot.height()}, exactly(label.ink)),
                  shot.Count(label.box, exactly(label.ink)))
            << "that colour nowhere else";
    }
    // The link is underlined: one row in blue across nearly all its text.
    const RECT ink = shot.Box(link, exactly(linkBlue));
    int longest = 0;
    for (int y = ink.top; y < ink.bottom; ++y)
        longest = std::max(longest, shot.Count(RECT{ink.left, y, ink.right, y + 1}, exactly(linkBlue)));
    EXPECT_GE(longest, (ink.right - ink.left) * 9 / 10);
}

// The screen shows the window's client area with its labels as the rendering does.
TEST_F(FrmInfoTest, TheScreenShowsWhatTheRenderingShows) {
    FrmInfo info(opener_);
    info.Load(parent_.hwnd());
    ASSERT_TRUE(info.IsOpen());
    shelltest::BringToScreen(info.hwnd());
    const shelltest::Shot screen = shelltest::Shot::OnScreen(info.hwnd());
    const shelltest::Shot rendered = shelltest::Shot::Rendered(info.hwnd());
    ASSERT_EQ(screen.pixels().size(), rendered.pixels().size());
    int differing = 0;
    for (size_t i = 0; i < screen.pixels().size(); ++i) differing += screen.pixels()[i] != rendered.pixels()[i];
    EXPECT_EQ(differing, 0);
    SetWindowPos(parent_.hwnd(), HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace
}  // namespace shell
