// The tweak panels' state display for each Windows family, as the controls
// and the screen show it.
#include <string>

#include "tests/optimizer/raise_event.h"
#include "tests/support/client_pixels.h"
#include "tests/tweaks/tweaks_fixture.h"
#include "tweaks/pack_controls.h"
#include "tweaks/pack_display.h"

namespace tweaks::testing {
namespace {

using optimizer::Rgb;

// Indicator fills as Shape::FillColor reports them, built with optimizer::Rgb. The pixel checks
// below compare RGB values read from the rendered panel instead.
constexpr std::uint32_t kRed = Rgb(255, 0, 0), kGreen = Rgb(0, 255, 0), kGrey = Rgb(230, 230, 230);

// One pack's display: the indicator fill, the state caption, and whether Apply, Restore and the
// header label are enabled. View fills it by position, so the field order matters.
struct PackView {
    std::uint32_t fill;
    std::string state;
    bool apply, restore, header;
};

class DisplayTest : public TweakPacksTest {
protected:
    // Controls are found by name from the suffix: SysXp reads AttivoSysXp, LabAttivoSysXp,
    // MySysXpApply, MySysXpUndo and LabSysXp.
    PackView View(const char* suffix) {
        const std::string s = suffix;
        return {window->Named<optimizer::Shape>("Attivo" + s).FillColor(), window->Named<optimizer::Label>("LabAttivo" + s).Text(),
                window->Named<controls::MyButton>("My" + s + "Apply").Enabled(), window->Named<controls::MyButton>("My" + s + "Undo").Enabled(),
                window->Named<optimizer::Label>("Lab" + s).Enabled()};
    }
    // Each field is checked on its own with the suffix streamed, so a failure names both the pack
    // and the field.
    void ExpectView(const char* suffix, PackView expected) {
        const PackView v = View(suffix);
        EXPECT_EQ(v.fill, expected.fill) << suffix;
        EXPECT_EQ(v.state, expected.state) << suffix;
        EXPECT_EQ(v.apply, expected.apply) << suffix;
        EXPECT_EQ(v.restore, expected.restore) << suffix;
        EXPECT_EQ(v.header, expected.header) << suffix;
    }
    bool LevelsEnabled() {
        // True only when the level frame and every level in kCacheLevels are enabled.
        bool all = window->Named<optimizer::Container>("SelezioneCache").Enabled();
        for (const char* level : kCacheLevels) all = all && window->Named<optimizer::OptionButton>(level).Enabled();
        return all;
    }
    // Everything the form starts with, display included.
    void ResetDisplay() {
        // Every pack starts red, captioned Non Attivo, with all three controls enabled, so each
        // test can see which of these the display code changes.
        for (const Pack& p : kPacks) {
            const PackControls c = ControlsOf(*window, p);
            c.indicator.SetFillColor(kRed);
            c.state.SetCaption("Non Attivo");
            c.header.SetEnabled(true);
            c.apply.SetEnabled(true);
            c.restore.SetEnabled(true);
        }
        // The levels start enabled and the warning hidden, the reverse of what the NT display is
        // expected to show.
        window->Named<optimizer::Container>("SelezioneCache").SetEnabled(true);
        for (const char* level : kCacheLevels) window->Named<optimizer::OptionButton>(level).SetEnabled(true);
        window->Named<optimizer::Label>("LabelCacheAvviso").SetVisible(false);
    }
    void SetUp() override {
        TweakPacksTest::SetUp();
        // Running the reset after the base SetUp makes it the last step before each test.
        ResetDisplay();
    }
};

// Live packs differ only in fill, caption and which of Apply and Restore is enabled. An out-of-use
// pack has everything disabled and keeps the Non Attivo caption that ResetDisplay wrote, so its
// state label must be left untouched.
const PackView kLiveOff{kRed, "Not Active", true, false, true};
const PackView kLiveOn{kGreen, "Active", false, true, true};
const PackView kOutOfUse{kGrey, "Non Attivo", false, false, false};

TEST_F(DisplayTest, FreshStartOnTheNtFamily) {
    ShowPacksNT(*window);
    for (const char* xp : {"SysXp", "WebXp", "LanXp"}) ExpectView(xp, kLiveOff);
    for (const char* w98 : {"Sys98", "Cache", "Web98", "Lan98"}) ExpectView(w98, kOutOfUse);
    EXPECT_FALSE(window->Named<optimizer::Container>("SelezioneCache").Enabled());
    EXPECT_FALSE(window->Named<optimizer::OptionButton>("OptionCache1").Enabled());
    EXPECT_TRUE(window->Named<optimizer::Label>("LabelCacheAvviso").Visible());
    EXPECT_EQ(window->Named<optimizer::Label>("LabelCacheAvviso").Text(), "Windows 98/ME only");
}

TEST_F(DisplayTest, FreshStartOnThe9xFamily) {
    ShowPacks9x(*window);
    for (const char* w98 : {"Sys98", "Cache", "Web98", "Lan98"}) ExpectView(w98, kLiveOff);
    for (const char* xp : {"SysXp", "WebXp", "LanXp"}) ExpectView(xp, kOutOfUse);
    EXPECT_TRUE(LevelsEnabled());
    EXPECT_FALSE(window->Named<optimizer::Label>("LabelCacheAvviso").Visible());
}

TEST_F(DisplayTest, HoldersDecideEverythingAndTwoCountsAsNotApplied) {
    window->Named<optimizer::CheckBox>("Check7").SetValue(1);  // Internet 2k/XP applied
    window->Named<optimizer::CheckBox>("Check9").SetValue(2);  // greyed, from a hand-edited file
    window->Named<optimizer::CheckBox>("Check6").SetValue(1);  // Cache Boost applied, but the family is out of use
    ShowPacksNT(*window);
    ShowPacksNT(*window);  // twice changes nothing
    ExpectView("SysXp", kLiveOff);
    // Only WebXp, whose box holds 1, shows applied. The greyed 2 counts as off, and Cache stays
    // out of use despite its 1.
    ExpectView("WebXp", kLiveOn);
    ExpectView("LanXp", kLiveOff);
    ExpectView("Cache", kOutOfUse);

    // Clearing the box and showing again turns WebXp back off, so the display follows the boxes
    // rather than keeping an earlier state.
    window->Named<optimizer::CheckBox>("Check7").SetValue(0);
    ShowPacksNT(*window);
    ExpectView("WebXp", kLiveOff);
}

TEST_F(DisplayTest, AppliedCacheBoostLocksTheLevelsUntilRestored) {
    // Only the family flag changes and no ShowPacks9x runs, so the Cache view checked below comes
    // from the Apply and Undo handlers alone.
    nt = false;
    // A level must be chosen before Apply; without one the handler only shows a prompt, as
    // CacheBoostAppliesTheFileOfEachLevel checks.
    window->Named<optimizer::OptionButton>("OptionCache2").SetValue(true);
    Raise(*window, "MyCacheApply_Click");
    ExpectView("Cache", kLiveOn);
    EXPECT_FALSE(window->Named<optimizer::Container>("SelezioneCache").Enabled());
    EXPECT_FALSE(window->Named<optimizer::OptionButton>("OptionCache2").Enabled());
    // The chosen level stays selected while it is disabled.
    EXPECT_TRUE(window->Named<optimizer::OptionButton>("OptionCache2").Value());
    Raise(*window, "MyCacheUndo_Click");
    ExpectView("Cache", kLiveOff);
    EXPECT_TRUE(LevelsEnabled());
}

// The panel itself shows the new fill where the indicator stands, above the
// state label that covers its middle.
TEST_F(DisplayTest, ApplyTurnsTheIndicatorGreenOnThePanel) {
    window->ShowPanel(optimizer::PanelId::FrameINTERNET);
    ShowPacksNT(*window);
    const HWND panel = window->panel(optimizer::PanelId::FrameINTERNET).hwnd();
    // Px turns these twip sums into a pixel point inside the WebXp indicator. y98 is the same
    // column 1200 twips lower, in the 98/ME indicator.
    const int x = window->Px(915 + 487), y = window->Px(2520 + 600 + 30);
    EXPECT_EQ(testsupport::ClientPixels(panel).At(x, y), RGB(255, 0, 0));
    Raise(*window, "MyWebXpApply_Click");
    EXPECT_EQ(testsupport::ClientPixels(panel).At(x, y), RGB(0, 255, 0));
    const int y98 = window->Px(3720 + 600 + 30);
    // ShowPacksNT leaves this indicator grey, as FreshStartOnTheNtFamily expects, and Apply on the
    // other family's pack does not repaint it.
    EXPECT_EQ(testsupport::ClientPixels(panel).At(x, y98), RGB(230, 230, 230));
}

}  // namespace
}  // namespace tweaks::testing
