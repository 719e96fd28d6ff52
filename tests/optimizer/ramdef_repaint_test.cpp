// Changes that alter what the optimizer window shows reach the screen: on the
// shown window they leave the changed place to be drawn again. The pixel tests
// render through WM_PRINTCLIENT and would pass with a frozen screen.
#include <functional>

#include "tests/optimizer/ramdef_fixture.h"
#include "tests/support/pending_repaint.h"

namespace optimizer {
namespace {

using testsupport::ClientIn;
using testsupport::Covers;
using testsupport::IsEmpty;
using testsupport::PendingRepaint;

class RepaintTest : public RamDefTest {
protected:
    void SetUp() override { ShowWindow(window().hwnd(), SW_SHOWNOACTIVATE); }

    // Everything drawn: any update region seen afterwards comes from what follows.
    void Settle() {
        testsupport::ValidateAll(window().hwnd());
        ASSERT_TRUE(IsEmpty(PendingRepaint(window().hwnd()).get()));
    }
    // A rectangle in twips of a panel, in pixels of that panel's client area.
    RECT TwipsRect(int left, int top, int width, int height) {
        return RECT{Px(left), Px(top), Px(left + width), Px(top + height)};
    }
};

TEST_F(RepaintTest, LabelChangesRedrawTheLabel) {
    const struct {
        const char* what;
        PanelId panel;
        const char* label;
        std::function<void(Label&)> change;
    } cases[] = {
        {"caption", PanelId::FrameRAM, "LabCPU", [](Label& l) { l.SetCaption("CPU used:   42%"); }},
        {"caption of a memory figure", PanelId::FrameRAM, "LabRAMf", [](Label& l) { l.SetCaption("RAM Free: 7 MB"); }},
        {"text colour", PanelId::FrameRAM, "LabRAM", [](Label& l) { l.SetForeColor(Rgb(0, 0, 255)); }},
        {"caption on a state indicator", PanelId::FrameSYS, "LabAttivoSysXp",
         [](Label& l) { l.SetCaption("Attivo"); }},
    };
    for (const auto& c : cases) {
        window().ShowPanel(c.panel);
        Label& label = window().Named<optimizer::Label>(c.label);
        Settle();
        c.change(label);
        EXPECT_TRUE(Covers(PendingRepaint(window().hwnd()).get(), ClientIn(label.hwnd(), window().hwnd())))
            << c.what;
    }
    window().LabAttivoSysXp.SetCaption("Non Attivo");
    window().LabRAM.SetForeColor(Rgb(128, 0, 0));
}

// A state indicator is painted by its panel: the panel draws its place again,
// and the transparent label standing on it too, which shows the fill through.
TEST_F(RepaintTest, ShapeFillRedrawsItsPlaceAndTheLabelOnIt) {
    window().ShowPanel(PanelId::FrameSYS);
    const HWND panel = window().panel(PanelId::FrameSYS).hwnd();
    const HWND label = window().LabAttivoSysXp.hwnd();
    Settle();
    window().AttivoSysXp.SetFillColor(Rgb(0, 255, 0));
    EXPECT_TRUE(Covers(PendingRepaint(panel).get(), TwipsRect(915, 3120, 975, 375)));
    RECT labelArea{};
    GetClientRect(label, &labelArea);
    EXPECT_TRUE(Covers(PendingRepaint(label).get(), labelArea)) << "the label on the shape keeps the old fill";

    Settle();
    window().AttivoSysXp.SetFillColor(Rgb(255, 0, 0));
    EXPECT_TRUE(Covers(PendingRepaint(panel).get(), TwipsRect(915, 3120, 975, 375)));
}

// The panels' rules and the brushes behind their controls use system colours:
// a change of them redraws each shown panel whole, its controls included.
TEST_F(RepaintTest, SystemColourChangeRedrawsTheShownPanels) {
    for (PanelId shown : {PanelId::FrameRAM, PanelId::FrameCONFIG}) {
        window().ShowPanel(shown);
        const HWND panel = window().panel(shown).hwnd();
        Settle();
        SendMessageA(window().hwnd(), WM_SYSCOLORCHANGE, 0, 0);
        RECT all{};
        GetClientRect(panel, &all);
        EXPECT_TRUE(Covers(PendingRepaint(panel).get(), all)) << static_cast<int>(shown);
    }
    window().ShowPanel(PanelId::FrameRAM);
}

}  // namespace
}  // namespace optimizer
