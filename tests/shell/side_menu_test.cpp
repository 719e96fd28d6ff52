// The side menu as the main window uses it: the program's own groups and
// entries, pointed at, clicked and stepped through with the keys, with what
// it reports checked against the texts the user reads.
#include "shell/side_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/shell/side_menu_fixture.h"

namespace {

using namespace sidemenutest;
using Events = std::vector<std::string>;

bool operator==(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }

std::string Status(const char* text) { return std::string("status:") + text; }
std::string Click(int group, int entry) { return "click:" + std::to_string(group) + "," + std::to_string(entry); }

class SideMenuTest : public ::testing::Test {
protected:
    MenuUnderTest m;

    RECT Item(int group, int entry) const { return m.menu.ItemRect(group, entry); }
    RECT Header(int group) const { return m.menu.HeaderRect(group); }
};

TEST_F(SideMenuTest, GroupsAndEntriesAreShownTopToBottomInTheOrderAdded) {
    EXPECT_EQ(m.menu.GroupCount(), 3);
    EXPECT_EQ(m.menu.ItemCount(0), 7);
    EXPECT_EQ(m.menu.ItemCount(1), 1);
    EXPECT_EQ(m.menu.ItemCount(2), 4);
    EXPECT_EQ(m.menu.ItemCount(3), 0);
    EXPECT_EQ(m.menu.ItemCount(-1), 0);
    const RECT client{0, 0, m.width, m.height};
    int below = 0;
    for (int g = 0; g < 3; ++g) {
        EXPECT_GE(Header(g).top, below) << "group " << g;
        EXPECT_TRUE(Within(Header(g), client)) << "group " << g;
        below = Header(g).bottom;
        for (int e = 0; e < m.menu.ItemCount(g); ++e) {
            const RECT r = Item(g, e);
            EXPECT_FALSE(Empty(r)) << g << "," << e;
            EXPECT_GE(r.top, below) << g << "," << e;
            EXPECT_TRUE(Within(r, client)) << g << "," << e;
            below = r.bottom;
        }
    }
    EXPECT_TRUE(Empty(Item(1, 1)));
    EXPECT_TRUE(Empty(Item(3, 0)));
    EXPECT_TRUE(Empty(Header(3)));
}

// Pointed at and then clicked at the centre of where it is drawn, every entry
// reports its own description and clicks as its own pair.
TEST_F(SideMenuTest, EachEntryReportsItsDescriptionAndClicksAsItsPair) {
    struct Case {
        int group, entry;
        const char* description;
    };
    const Case cases[] = {
        {0, 0, "Defragmentation RAM and SwapFile "},  // the final blank is the text's own
        {0, 1, "Increases a Windows Performances"},
        {0, 2, "Increases Hard Disk access speed"},
        {0, 3, "Internet Connections optimization"},
        {0, 4, "LAN Network optimization"},
        {0, 5, "Analysis Defrag activity"},
        {0, 6, "End Korvane"},
        {1, 0, "Program Options"},
        {2, 0, "Korvane version info"},
        {2, 1, "Click to visit internet site"},
        {2, 2, "On-line Guide of Korvane"},
        {2, 3, "Visit the page of Donations"},
    };
    for (const Case& c : cases) {
        const POINT centre = Centre(Item(c.group, c.entry));
        m.MoveTo(centre);
        m.Click(centre);
        EXPECT_EQ(m.Take(), (Events{Status(c.description), Click(c.group, c.entry)})) << c.group << "," << c.entry;
    }
}

TEST_F(SideMenuTest, ClicksAwayFromEveryEntryGiveNothing) {
    const RECT exit = Item(0, 6), ram = Item(0, 0), last = Item(2, 3);
    const POINT away[] = {
        {Header(1).left + 20, Header(1).top - 2},    // between two groups
        {Header(0).left - 3, Centre(Header(0)).y},  // the pane's margin beside a header
        {exit.right + 10, Centre(exit).y},          // the row beyond a short caption
        {ram.left - 3, Centre(ram).y},              // the body's margin before an icon
        {Centre(last).x, last.bottom + 15},         // below the last group
    };
    for (POINT p : away) m.Click(p);
    // A press and a release on two different entries, or off the entry pressed, are no click either.
    m.Press(Centre(Item(0, 1)));
    m.Release(Centre(Item(0, 2)));
    m.Press(Centre(Item(0, 3)));
    m.Release(POINT{Item(0, 3).right + 40, Centre(Item(0, 3)).y});
    EXPECT_EQ(m.Take(), Events{});
    for (int g = 0; g < 3; ++g) EXPECT_FALSE(Empty(Item(g, 0))) << "group " << g << " still open";
}

// Reported when the pointer comes onto another entry, not on every move, and
// again once it has been away, on no entry or out of the control.
TEST_F(SideMenuTest, PointerReportsAnEntryOnceEachTimeItComesOntoIt) {
    const RECT ram = Item(0, 0);
    const std::string ramText = Status("Defragmentation RAM and SwapFile ");
    m.MoveTo(POINT{ram.left + 1, ram.top + 1});
    m.MoveTo(Centre(ram));
    m.MoveTo(POINT{ram.right - 2, ram.bottom - 2});
    EXPECT_EQ(m.Take(), Events{ramText});
    m.MoveTo(Centre(Header(1)));  // headers have no description
    m.MoveTo(Centre(Item(0, 1)));
    m.MoveTo(Centre(Item(0, 1)));
    m.MoveTo(Centre(ram));
    EXPECT_EQ(m.Take(), (Events{Status("Increases a Windows Performances"), ramText}));
    m.MoveTo(POINT{ram.right + 30, Centre(ram).y});
    m.MoveTo(Centre(ram));
    m.Send(WM_MOUSELEAVE);
    m.MoveTo(Centre(ram));
    m.MoveTo(Centre(Item(2, 3)));
    EXPECT_EQ(m.Take(), (Events{ramText, ramText, Status("Visit the page of Donations")}));
}

// The keys walk headers and entries top to bottom, stop at the ends, and
// Enter or Space click the entry under the mark.
TEST_F(SideMenuTest, KeysWalkHeadersAndEntriesInOrderAndClickTheMarkedEntry) {
    struct Step {
        WPARAM key;
        Events reported;
    };
    const Step steps[] = {
        {VK_DOWN, {Status("Defragmentation RAM and SwapFile ")}},
        {VK_RETURN, {Click(0, 0)}},
        {VK_DOWN, {Status("Increases a Windows Performances")}},
        {VK_DOWN, {Status("Increases Hard Disk access speed")}},
        {VK_DOWN, {Status("Internet Connections optimization")}},
        {VK_DOWN, {Status("LAN Network optimization")}},
        {VK_DOWN, {Status("Analysis Defrag activity")}},
        {VK_DOWN, {Status("End Korvane")}},
        {VK_SPACE, {Click(0, 6)}},
        {VK_DOWN, {}},  // the header of "Options"
        {VK_DOWN, {Status("Program Options")}},
        {VK_DOWN, {}},  // the header of "Info and Updates"
        {VK_DOWN, {Status("Korvane version info")}},
        {VK_DOWN, {Status("Click to visit internet site")}},
        {VK_DOWN, {Status("On-line Guide of Korvane")}},
        {VK_DOWN, {Status("Visit the page of Donations")}},
        {VK_DOWN, {}},  // the end: the mark stays
        {VK_RETURN, {Click(2, 3)}},
        {VK_UP, {Status("On-line Guide of Korvane")}},
        {VK_UP, {Status("Click to visit internet site")}},
        {VK_UP, {Status("Korvane version info")}},
        {VK_UP, {}},
        {VK_UP, {Status("Program Options")}},
        {VK_SPACE, {Click(1, 0)}},
        {VK_LEFT, {}},  // not a key of the menu
    };
    m.Send(WM_SETFOCUS);  // the mark starts on the first header
    int n = 0;
    for (const Step& step : steps) {
        m.Key(step.key);
        EXPECT_EQ(m.Take(), step.reported) << "step " << n;
        ++n;
    }
    // At the top the mark stays on the first header.
    for (int i = 0; i < 12; ++i) m.Key(VK_UP);
    m.Take();
    m.Key(VK_UP);
    m.Key(VK_DOWN);
    EXPECT_EQ(m.Take(), Events{Status("Defragmentation RAM and SwapFile ")});
}

// Enter on a header closes its group without a click: its entries are no
// longer drawn and everything below moves up by the same amount; a click on
// the header brings them back where they were.
TEST_F(SideMenuTest, HeaderClosesAndOpensItsGroupAndTheGroupsBelowFollow) {
    struct Place {
        int group, entry;  // entry -1: the header
    };
    std::vector<Place> below;
    for (int g = 1; g < 3; ++g) {
        below.push_back({g, -1});
        for (int e = 0; e < m.menu.ItemCount(g); ++e) below.push_back({g, e});
    }
    auto rectOf = [&](const Place& p) { return p.entry < 0 ? Header(p.group) : Item(p.group, p.entry); };
    std::vector<RECT> before;
    for (const Place& p : below) before.push_back(rectOf(p));
    const RECT firstBefore = Item(0, 0), lastBefore = Item(0, 6);

    m.Send(WM_SETFOCUS);
    m.Key(VK_RETURN);
    EXPECT_EQ(m.Take(), Events{});
    for (int e = 0; e < 7; ++e) EXPECT_TRUE(Empty(Item(0, e))) << "entry " << e;
    const int rise = before[0].top - Header(1).top;
    EXPECT_GE(rise, lastBefore.bottom - firstBefore.top);
    for (size_t i = 0; i < below.size(); ++i) {
        RECT expected = before[i];
        OffsetRect(&expected, 0, -rise);
        EXPECT_TRUE(rectOf(below[i]) == expected) << below[i].group << "," << below[i].entry;
    }
    // The hidden entries no longer take the mark.
    m.Key(VK_DOWN);
    m.Key(VK_DOWN);
    EXPECT_EQ(m.Take(), (Events{Status("Program Options")}));

    m.Click(Centre(Header(0)));
    EXPECT_EQ(m.Take(), Events{});
    EXPECT_TRUE(Item(0, 0) == firstBefore);
    for (size_t i = 0; i < below.size(); ++i)
        EXPECT_TRUE(rectOf(below[i]) == before[i]) << below[i].group << "," << below[i].entry;
    // The click put the mark on that header: Space closes it again.
    m.Key(VK_SPACE);
    EXPECT_TRUE(Empty(Item(0, 0)));
    EXPECT_EQ(Header(1).top, before[0].top - rise);
}

// A group closed while the mark is on one of its entries: the mark goes to its header.
TEST_F(SideMenuTest, ClosingTheGroupOfTheMarkedEntryMovesTheMarkToItsHeader) {
    m.Send(WM_SETFOCUS);
    for (int i = 0; i < 4; ++i) m.Key(VK_DOWN);  // "Internet Acceleration"
    m.Click(Centre(Header(0)));
    m.Take();
    m.Key(VK_DOWN);  // from the header of "Korvane" to that of "Options"
    m.Key(VK_DOWN);
    EXPECT_EQ(m.Take(), Events{Status("Program Options")});
}

// A small menu of our own: a disabled entry is drawn but inert, entries for
// missing groups are dropped, and a group may start closed.
TEST(SideMenuEntries, DisabledEntryIsDrawnButNeitherReportsNorClicksNorTakesTheMark) {
    MenuUnderTest m(false, 0, [](shell::XPSideMenu& menu, const MenuIcons&) {
        menu.AddGroup("Tools", 1, 1, 1500, true, nullptr);
        menu.AddItem(0, "Enabled one", 2400, 0, false, true, nullptr, "first");
        menu.AddItem(0, "Disabled one", 2400, 0, false, false, nullptr, "second");
        menu.AddItem(0, "Last one", 2400, 0, true, true, nullptr, "third");
        menu.AddItem(1, "Nowhere", 2400, 0, false, true, nullptr, "none");
        menu.AddItem(-1, "Nowhere", 2400, 0, false, true, nullptr, "none");
        menu.AddGroup("Closed", 1, 1, 1500, false, nullptr);
        menu.AddItem(1, "Hidden", 2400, 0, false, true, nullptr, "hidden");
    });
    EXPECT_EQ(m.menu.GroupCount(), 2);
    EXPECT_EQ(m.menu.ItemCount(0), 3);
    EXPECT_EQ(m.menu.ItemCount(1), 1);
    const RECT disabled = m.menu.ItemRect(0, 1);
    ASSERT_FALSE(Empty(disabled));
    EXPECT_TRUE(Empty(m.menu.ItemRect(1, 0)));
    m.MoveTo(Centre(disabled));
    m.Click(Centre(disabled));
    EXPECT_EQ(m.Take(), Events{});
    m.Send(WM_SETFOCUS);
    const WPARAM keys[] = {VK_DOWN, VK_DOWN, VK_RETURN, VK_DOWN, VK_DOWN, VK_RETURN};
    for (WPARAM key : keys) m.Key(key);
    // The closed group opens on Enter at its header, and its entry is then the last stop.
    EXPECT_EQ(m.Take(), (Events{Status("first"), Status("third"), Click(0, 2)}));
    EXPECT_FALSE(Empty(m.menu.ItemRect(1, 0)));
    m.Key(VK_DOWN);
    m.Key(VK_RETURN);
    EXPECT_EQ(m.Take(), (Events{Status("hidden"), Click(1, 0)}));
}

// The handler may end the program from inside a click: the menu must not
// touch itself once the handler has destroyed it.
TEST(SideMenuEntries, ClickHandlerMayDestroyTheMenu) {
    Host host(200, 200, false);
    auto menu = std::make_unique<shell::XPSideMenu>();
    menu->Create(host.hwnd(), 0, 0, 200, 200, 5);
    menu->AddGroup("Main", 0, 0, 1500, true, nullptr);
    menu->AddItem(0, "Exit", 2400, 0, false, true, nullptr, "End Korvane");
    int clicks = 0;
    menu->ItemClick = [&](int, int) {
        ++clicks;
        menu.reset();
    };
    const HWND window = menu->hwnd();
    const POINT p = Centre(menu->ItemRect(0, 0));
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, At(p));
    SendMessageA(window, WM_LBUTTONUP, 0, At(p));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(IsWindow(window));
}

}  // namespace
