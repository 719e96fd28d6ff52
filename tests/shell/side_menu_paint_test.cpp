// What the side menu draws: headers, captions and the hover light read back
// pixel by pixel, the repaints a change leaves on a shown window, the layout
// at other scales, and every GDI object and window given back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/side_menu.h"
#include "shell/side_menu_layout.h"
#include "tests/shell/side_menu_fixture.h"
#include "tests/support/client_pixels.h"
#include "tests/support/live_gdi_objects.h"
#include "tests/support/pending_repaint.h"

namespace {

using namespace sidemenutest;
using testsupport::ClientPixels;

int Brightness(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); }

// Pixels of `r` that differ between two renderings of the same window.
int Changed(const ClientPixels& a, const ClientPixels& b, const RECT& r) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) n += a.At(x, y) != b.At(x, y);
    return n;
}

RECT Everything(const ClientPixels& p) { return RECT{0, 0, p.width(), p.height()}; }

class SideMenuPixels : public ::testing::Test {
protected:
    MenuUnderTest m;
    RECT Item(int group, int entry) const { return m.menu.ItemRect(group, entry); }
    RECT Header(int group) const { return m.menu.HeaderRect(group); }
};

// Headers shade from left to right, the main group's dark and the others
// light, with rounded top corners that let the pane show through.
TEST_F(SideMenuPixels, HeadersAreRoundedBoxesShadedLeftToRightTheMainOneDark) {
    const ClientPixels px(m.menu.hwnd());
    std::vector<COLORREF> lefts;
    for (int g = 0; g < 3; ++g) {
        const RECT h = Header(g);
        const int y = h.bottom - 2;  // below the icon, the caption and the chevron
        const COLORREF left = px.At(h.left + 2, y), right = px.At(h.right - 3, y);
        EXPECT_NE(left, right) << "group " << g;
        EXPECT_NE(Brightness(left), Brightness(px.At((h.left + h.right) / 2, y))) << "group " << g;
        EXPECT_EQ(px.At(h.left, h.top), px.At(h.left - 1, h.top)) << "group " << g << ": corner";
        EXPECT_EQ(px.At(h.right - 1, h.top), px.At(h.right, h.top)) << "group " << g << ": corner";
        EXPECT_NE(px.At(h.left, h.bottom - 1), px.At(h.left - 1, h.bottom - 1)) << "group " << g;
        lefts.push_back(left);
    }
    EXPECT_LT(Brightness(lefts[0]) + 150, Brightness(lefts[1]));
    EXPECT_EQ(lefts[1], lefts[2]);
}

// Every caption leaves ink: on each entry right of its icon, against the
// body's colour beyond the caption; on each header, against its own shading
// in the same column just below the caption.
TEST_F(SideMenuPixels, EveryCaptionIsDrawn) {
    const ClientPixels px(m.menu.hwnd());
    for (int g = 0; g < 3; ++g) {
        for (int e = 0; e < m.menu.ItemCount(g); ++e) {
            const RECT r = Item(g, e);
            const COLORREF body = px.At(Header(g).right - 3, (r.top + r.bottom) / 2);
            int ink = 0;
            for (int y = r.top; y < r.bottom; ++y)
                for (int x = r.left + (r.bottom - r.top); x < r.right; ++x) ink += px.At(x, y) != body;
            EXPECT_GT(ink, 40) << g << "," << e;
        }
        const RECT h = Header(g);
        int ink = 0;
        for (int y = h.top + 3; y < h.bottom - 3; ++y)
            for (int x = h.left + 32; x < h.right - 32; ++x) ink += px.At(x, y) != px.At(x, h.bottom - 1);
        EXPECT_GT(ink, 40) << "header " << g;
    }
}

// The pointer lights the entry under it and nothing else; leaving puts back the very same picture.
TEST_F(SideMenuPixels, HoverChangesOnlyThePointedEntry) {
    const ClientPixels before(m.menu.hwnd());
    const RECT cache = Item(0, 2);
    m.MoveTo(Centre(cache));
    const ClientPixels lit(m.menu.hwnd());
    EXPECT_GT(Changed(before, lit, cache), 20);
    EXPECT_EQ(Changed(before, lit, Everything(lit)), Changed(before, lit, cache));
    m.MoveTo(Centre(Item(0, 3)));
    const ClientPixels moved(m.menu.hwnd());
    EXPECT_EQ(Changed(before, moved, cache), 0);
    EXPECT_GT(Changed(before, moved, Item(0, 3)), 20);
    m.Send(WM_MOUSELEAVE);
    EXPECT_EQ(Changed(before, ClientPixels(m.menu.hwnd()), Everything(before)), 0);
}

// Closing a group turns its chevron over and shows the pane where its entries were.
TEST_F(SideMenuPixels, ClosedGroupTurnsItsChevronAndDrawsNoEntries) {
    const RECT h = Header(0), ram = Item(0, 0);
    m.Click(Centre(h));
    const ClientPixels closed(m.menu.hwnd());
    const int nextHeader = Header(1).top;
    m.Click(Centre(h));  // both pictures with the focus mark the click puts on the header
    const ClientPixels open(m.menu.hwnd());
    const RECT chevron{h.right - 30, h.top, h.right, h.bottom};
    EXPECT_GT(Changed(open, closed, chevron), 10);
    EXPECT_EQ(Changed(open, closed, RECT{h.left, h.top, chevron.left, h.bottom}), 0) << "the rest of the header";
    // Where "Ram Optimizer" was, above the next header, only the pane shows: one colour per row.
    ASSERT_LT(ram.top, nextHeader);
    for (int y = ram.top; y < nextHeader; ++y) EXPECT_EQ(closed.RunFromLeft(y, closed.At(0, y)), m.width) << "row " << y;
}

// A web entry carries an arrow after its caption, which widens where it answers.
TEST(SideMenuLinks, WebEntryHasAnArrowAfterItsCaption) {
    MenuUnderTest m(false, 0, [](shell::XPSideMenu& menu, const MenuIcons&) {
        menu.AddGroup("Info and Updates", 1, 1, 1500, true, nullptr);
        menu.AddItem(0, "Web Site", 2400, 1, false, true, nullptr, "Click to visit internet site");
        menu.AddItem(0, "Web Site", 2400, 0, false, true, nullptr, "Click to visit internet site");
    });
    const RECT link = m.menu.ItemRect(0, 0), plain = m.menu.ItemRect(0, 1);
    ASSERT_GT(link.right, plain.right);
    const ClientPixels px(m.menu.hwnd());
    const COLORREF body = px.At(m.width - 15, (link.top + link.bottom) / 2);
    int arrow = 0, none = 0;
    for (int dy = 0; dy < link.bottom - link.top; ++dy)
        for (int x = plain.right; x < link.right; ++x) {
            arrow += px.At(x, link.top + dy) != body;
            none += px.At(x, plain.top + dy) != body;
        }
    EXPECT_GT(arrow, 5);
    EXPECT_EQ(none, 0);
}

// On a shown window each change leaves the part it changes to be drawn again,
// and a move within the same entry leaves nothing.
TEST(SideMenuScreen, HoverMarkAndTogglesAreRedrawnOnScreen) {
    MenuUnderTest m(true);
    SetFocus(m.menu.hwnd());
    ASSERT_EQ(GetFocus(), m.menu.hwnd());
    const HWND host = m.host.hwnd(), menu = m.menu.hwnd();
    auto pending = [&] { return testsupport::PendingRepaint(menu); };

    testsupport::ValidateAll(host);
    m.MoveTo(Centre(m.menu.ItemRect(0, 3)));
    EXPECT_TRUE(testsupport::Covers(pending().get(), m.menu.ItemRect(0, 3)));

    testsupport::ValidateAll(host);
    m.MoveTo(POINT{m.menu.ItemRect(0, 3).left + 3, m.menu.ItemRect(0, 3).top + 2});
    EXPECT_TRUE(testsupport::IsEmpty(pending().get()));

    testsupport::ValidateAll(host);
    m.MoveTo(Centre(m.menu.ItemRect(0, 4)));
    EXPECT_TRUE(testsupport::Covers(pending().get(), m.menu.ItemRect(0, 3)));
    EXPECT_TRUE(testsupport::Covers(pending().get(), m.menu.ItemRect(0, 4)));

    testsupport::ValidateAll(host);
    m.Key(VK_DOWN);  // the mark from the first header to "Ram Optimizer"
    EXPECT_TRUE(testsupport::Covers(pending().get(), m.menu.HeaderRect(0)));
    EXPECT_TRUE(testsupport::Covers(pending().get(), m.menu.ItemRect(0, 0)));

    const RECT lastBefore = m.menu.ItemRect(2, 3);
    testsupport::ValidateAll(host);
    m.Click(Centre(m.menu.HeaderRect(1)));
    EXPECT_TRUE(testsupport::Covers(pending().get(), RECT{0, m.menu.HeaderRect(1).top, m.width, lastBefore.bottom}));
    testsupport::ValidateAll(host);
    EXPECT_TRUE(testsupport::IsEmpty(pending().get()));
}

// What the screen shows after a paint is what the control renders off screen, focus mark included.
TEST(SideMenuScreen, ScreenShowsTheSamePictureAsTheRendering) {
    MenuUnderTest m(true);
    SetFocus(m.menu.hwnd());
    m.Key(VK_DOWN);
    m.MoveTo(Centre(m.menu.ItemRect(2, 1)));
    UpdateWindow(m.host.hwnd());
    const ClientPixels rendered(m.menu.hwnd());
    win32::WindowDC screen(m.menu.hwnd());
    int differ = 0;
    for (int y = 0; y < m.height; y += 3)
        for (int x = 0; x < m.width; x += 3) differ += GetPixel(screen.get(), x, y) != rendered.At(x, y);
    EXPECT_EQ(differ, 0);
}

// The program's menu in its strip at the usual scales, laid out with the
// fonts at that scale: it fits, no caption is cut, rows follow each other.
TEST(SideMenuScales, ProgramMenuFitsItsStripWithWholeCaptions) {
    for (int dpi : {96, 120, 144, 192}) {
        std::vector<shell::SideMenuGroup> groups;
        for (const Group& g : Groups()) groups.push_back({g.caption, g.style == 0, true, nullptr, {}});
        for (const Entry& e : Entries()) groups[e.group].entries.push_back({e.caption, e.description, e.link == 1});
        const shell::SideMenuFonts fonts(dpi);
        ASSERT_GT(fonts.TextWidth("Exit", false), 0) << dpi << " DPI";
        const shell::SideMenuMetrics metrics(dpi, fonts.LineHeight());
        const int width = win32::TwipsToPixels(kStripTwipsWide, dpi);
        const shell::SideMenuLayout layout(groups, metrics, fonts, width);
        EXPECT_LE(layout.Bottom(), win32::TwipsToPixels(kStripTwipsHigh, dpi)) << dpi << " DPI";
        for (int g = 0; g < 3; ++g) {
            const shell::SideMenuGroupPlace& place = layout.Group(g);
            EXPECT_GE(place.caption.right - place.caption.left, fonts.TextWidth(groups[g].caption, true))
                << dpi << " DPI, header " << g;
            EXPECT_GE(place.header.bottom - place.header.top, fonts.LineHeight());
            int top = place.body.top + 1;
            for (size_t e = 0; e < place.entries.size(); ++e) {
                const shell::SideMenuEntryPlace& at = place.entries[e];
                EXPECT_EQ(at.caption.right - at.caption.left, fonts.TextWidth(groups[g].entries[e].caption, false))
                    << dpi << " DPI, " << g << "," << e;
                EXPECT_LE(at.hit.right, place.body.right) << dpi << " DPI, " << g << "," << e;
                EXPECT_GE(at.row.bottom - at.row.top, fonts.LineHeight());
                EXPECT_GE(at.row.top, top);
                EXPECT_LE(at.row.bottom, place.body.bottom);
                top = at.row.bottom;
            }
        }
    }
}

// Built, filled, used, drawn and destroyed over and over: every GDI object
// and every window comes back.
TEST(SideMenuLeaks, BuildUseDrawDestroyCyclesGiveBackEveryObject) {
    const HANDLE self = GetCurrentProcess();
    MenuIcons icons;
    Host host(400, 400, false);
    auto cycle = [&] {
        shell::XPSideMenu menu;
        menu.Create(host.hwnd(), 0, 0, 213, 392, 9);
        AddProgramMenu(menu, icons);
        SendMessageA(menu.hwnd(), WM_MOUSEMOVE, 0, At(Centre(menu.ItemRect(0, 1))));
        SendMessageA(menu.hwnd(), WM_KEYDOWN, VK_DOWN, 1);
        SendMessageA(menu.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, At(Centre(menu.HeaderRect(2))));
        SendMessageA(menu.hwnd(), WM_LBUTTONUP, 0, At(Centre(menu.HeaderRect(2))));
        const ClientPixels drawn(menu.hwnd());
    };
    cycle();  // the system keeps a few objects of its own once a window has drawn
    const long gdiBefore = testsupport::LiveGdiObjects();
    const DWORD userBefore = GetGuiResources(self, GR_USEROBJECTS);
    ASSERT_GT(gdiBefore, 0);
    for (int i = 0; i < 2000; ++i) cycle();
    EXPECT_EQ(testsupport::LiveGdiObjects(), gdiBefore);
    EXPECT_EQ(GetWindow(host.hwnd(), GW_CHILD), nullptr);
    if (userBefore != 0) {
        EXPECT_EQ(GetGuiResources(self, GR_USEROBJECTS), userBefore);
    }
}

// One menu drawn ten thousand times through changing hover and focus looks
// holds on to nothing more than after its first paint.
TEST(SideMenuLeaks, TenThousandPaintsHoldNoMoreObjects) {
    MenuUnderTest m;
    SetFocus(m.menu.hwnd());
    win32::WindowDC screen(nullptr);
    win32::MemoryDC target(screen.get());
    win32::Bitmap canvas(CreateCompatibleBitmap(screen.get(), m.width, m.height));
    win32::SelectScope select(target.get(), canvas.get());
    SendMessageA(m.menu.hwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(target.get()), PRF_CLIENT);
    const long withMenu = testsupport::LiveGdiObjects();
    ASSERT_GT(withMenu, 0);
    for (int i = 0; i < 10000; ++i) {
        m.MoveTo(Centre(m.menu.ItemRect(0, i % 7)));
        m.Key(i % 16 < 8 ? VK_DOWN : VK_UP);
        SendMessageA(m.menu.hwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(target.get()), PRF_CLIENT);
    }
    EXPECT_EQ(testsupport::LiveGdiObjects(), withMenu);
}

}  // namespace
