// PanelStack and ShowPanel: the visibility table, and panels keeping their
// contents while hidden.
#include "tests/optimizer/ramdef_fixture.h"

namespace optimizer {
namespace {

class ShowPanelTest : public RamDefTest {};

TEST_F(ShowPanelTest, FollowsTheVisibilityTable) {
    // Row: the panel shown; columns: FrameRAM .. FrameMonitor (1 visible, 0 hidden).
    const int table[7][7] = {
        {1, 0, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0, 0}, {1, 1, 1, 0, 0, 0, 0}, {1, 1, 1, 1, 0, 0, 0},
        {1, 1, 1, 1, 1, 0, 0}, {1, 1, 1, 1, 1, 1, 0}, {1, 1, 1, 1, 1, 1, 1},
    };
    // From every starting panel, so that no result depends on what was shown before.
    for (PanelId before : PanelStack) {
        for (PanelId shown : PanelStack) {
            window().ShowPanel(before);
            window().ShowPanel(shown);
            for (PanelId p : PanelStack) {
                EXPECT_EQ(window().panel(p).Visible(), table[StackPosition(shown)][StackPosition(p)] == 1)
                    << PanelName(p) << " after " << PanelName(before) << " then " << PanelName(shown);
            }
        }
    }
}

TEST_F(ShowPanelTest, ChosenPanelIsTheOneOnTop) {
    ShowWindow(window().hwnd(), SW_SHOWNA);
    for (PanelId shown : PanelStack) {
        window().ShowPanel(shown);
        // The middle of the card belongs to the chosen panel or to one of its controls.
        HWND panel = window().panel(shown).hwnd();
        RECT r{};
        GetWindowRect(panel, &r);
        HWND hit = WindowFromPoint(POINT{r.left + 5, r.top + 5});
        EXPECT_TRUE(hit == panel || IsChild(panel, hit)) << PanelName(shown);
        EXPECT_TRUE(IsWindowVisible(panel)) << PanelName(shown);
    }
    ShowWindow(window().hwnd(), SW_HIDE);
}

TEST_F(ShowPanelTest, HiddenPanelsKeepTheirContents) {
    window().ShowPanel(PanelId::FrameCACHE);
    window().OptionCache3.SetValue(true);
    window().ListMonitor.AddItem("12:00:00     ---- Automatic Defrag ACTIVATED ----");
    window().SliderCPU.SetValue(20);
    window().ShowPanel(PanelId::FrameRAM);
    window().ShowPanel(PanelId::FrameMonitor);
    window().ShowPanel(PanelId::FrameCACHE);
    EXPECT_TRUE(window().OptionCache3.Value());
    EXPECT_EQ(window().ListMonitor.ListCount(), 1);
    EXPECT_EQ(window().SliderCPU.Value(), 20);
}

TEST(PanelStackTest, OrderBottomToTop) {
    const char* names[] = {"FrameRAM", "FrameSYS", "FrameCACHE", "FrameINTERNET",
                           "FrameLAN", "FrameCONFIG", "FrameMonitor"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(PanelName(PanelStack[static_cast<size_t>(i)]), names[i]);
}

}  // namespace
}  // namespace optimizer
