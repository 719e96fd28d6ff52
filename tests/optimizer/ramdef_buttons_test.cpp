// Skinned buttons take the font their layout entry names, not the button's
// own default (which only happens to equal the forms' usual button font).
#include <string>

#include "controls/my_button.h"
#include "optimizer/button_settings.h"
#include "tests/optimizer/ramdef_fixture.h"

namespace optimizer {
namespace {

using controls::ButtonFont;

TEST_F(RamDefTest, ButtonTakesTheFontOfItsLayoutEntry) {
    const struct {
        const char* what;
        FontSpec font;
        ButtonFont expected;
    } cases[] = {
        {"the forms' button font", kButtonFont, {"MS Sans Serif", 8.25, false, false, false, false}},
        {"another face and size", {"Arial", 12, false, false}, {"Arial", 12, false, false, false, false}},
        {"bold and italic", {"Tahoma", 9.75, true, true}, {"Tahoma", 9.75, true, true, false, false}},
        {"underlined", {"Arial", 8.25, false, false, true}, {"Arial", 8.25, false, false, true, false}},
    };
    // A panel answers no WM_GETFONT: without the entry's font the button would keep its default.
    const HWND parent = window().panel(PanelId::FrameRAM).hwnd();
    for (const auto& c : cases) {
        const ControlSpec layout{.name = "Probe", .kind = Kind::Button, .width = 1215, .height = 375, .font = c.font};
        controls::MyButton button(parent, RECT{0, 0, 80, 25}, ButtonSettings(layout), {}, 4000, false);
        EXPECT_EQ(button.Font(), c.expected) << c.what;
    }
}

TEST_F(RamDefTest, EveryButtonOfTheWindowHasItsEntrysFont) {
    for (const PanelSpec& panel : Panels()) {
        for (const ControlSpec& layout : panel.controls) {
            if (layout.kind != Kind::Button) continue;
            EXPECT_EQ(window().Named<controls::MyButton>(layout.name).Font(), ButtonFontOf(layout.font)) << layout.name;
        }
    }
}

}  // namespace
}  // namespace optimizer
