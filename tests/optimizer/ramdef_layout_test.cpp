// Every control the window must have, where and how it stands, and the
// captions after the start-up translation.
#include <string>
#include <vector>

#include "controls/my_button.h"
#include "controls/prog_bar.h"
#include "controls/x_graph_meter.h"
#include "optimizer/translation.h"
#include "tests/optimizer/ramdef_fixture.h"

namespace optimizer {
namespace {

// A control counts as present if it has its own window, or, failing that, if the window can hand
// it out as a Shape; the catch treats a std::logic_error from Named as the name being absent.
TEST_F(RamDefTest, HasEveryNamedControl) {
    const std::vector<std::string> names = {
        // RAM panel
        "LabRAM", "LabRAMt", "PB2", "LabRAMf", "LabSWAP", "LabSWAPt", "PB3", "LabSWAPf", "LabMEMt", "LabMEMf",
        "LabPB2Min", "LabPB2Max", "LabPB3Min", "LabPB3Max", "LabPB4Min", "LabPB4Max", "LabCPU", "PB4", "gm1", "gm2",
        "LabCaricoCPU", "LabCaricoRAM", "LabAggiorna", "LabDeframmenta", "MyFastDef", "MyDefrag",
        // Program Options
        "Check1", "Check2", "Check3", "Option1", "Option2", "Option3", "Option4", "Option5", "Option6", "Option7",
        "SliderRAM", "SliderCPU", "Lab_cfg_RAM", "Lab_cfg_CPU", "MySalva",
        // Activity monitor
        "Label46", "ListMonitor", "MyDelListMonitor",
        // Tweak panels
        "LabSysXp", "LabSys98", "LabCache", "LabWebXp", "LabWeb98", "LabLanXp", "LabLan98", "AttivoSysXp",
        "AttivoSys98", "AttivoCache", "AttivoWebXp", "AttivoWeb98", "AttivoLanXp", "AttivoLan98", "LabAttivoSysXp",
        "LabAttivoSys98", "LabAttivoCache", "LabAttivoWebXp", "LabAttivoWeb98", "LabAttivoLanXp", "LabAttivoLan98",
        "MySysXpApply", "MySysXpUndo", "MySys98Apply", "MySys98Undo", "MyCacheApply", "MyCacheUndo", "MyWebXpApply",
        "MyWebXpUndo", "MyWeb98Apply", "MyWeb98Undo", "MyLanXpApply", "MyLanXpUndo", "MyLan98Apply", "MyLan98Undo",
        "Check4", "Check5", "Check6", "Check7", "Check8", "Check9", "Check10", "SelezioneCache", "OptionCache1",
        "OptionCache2", "OptionCache3", "OptionCache4", "LabelCacheAvviso",
        // Hide buttons
        "MyNascondi1", "MyNascondi2", "MyNascondi3", "MyNascondi4", "MyNascondi5", "MyNascondi6", "MyNascondi7"};
    // ControlWindow is tried first, so Named<Shape> is reached only for names with no window of
    // their own.
    const auto has = [this](const std::string& name) {
        if (window().ControlWindow(name)) return true;
        try {
            window().Named<Shape>(name);  // painted by its panel: no window of its own
            return true;
        } catch (const std::logic_error&) {
            return false;
        }
    };
    for (const auto& name : names) EXPECT_TRUE(has(name)) << name;
    EXPECT_NE(window().Pic1().hwnd(), nullptr);
    EXPECT_NE(window().MyButtonDefSkin().hwnd(), nullptr);
    // OwnVisible reads only the WS_VISIBLE style bit, so these two windows must have been created
    // without it, whatever their parents show.
    EXPECT_FALSE(OwnVisible(window().Pic1().hwnd()));
    EXPECT_FALSE(OwnVisible(window().MyButtonDefSkin().hwnd()));
    // GetWindowTextA truncates to the 64-character buffer and keeps it terminated, so a longer
    // caption would fail the comparison rather than overrun.
    char caption[64] = {};
    GetWindowTextA(window().hwnd(), caption, sizeof caption);
    EXPECT_STREQ(caption, "Ram Optimizer");
}

// Positions are in twips relative to the parent's client area. A panel-level name such as
// LabTitleRAM is checked the same way as any other control.
TEST_F(RamDefTest, ControlsStandWhereTheFormPutsThem) {
    const struct {
        const char* name;
        int left, top, width, height;
    } placed[] = {
        {"LabRAM", 720, 1320, 2535, 255},       {"LabRAMt", 3360, 1320, 1575, 255},
        {"PB2", 720, 1560, 4215, 135},          {"LabRAMf", 1440, 1680, 2775, 255},
        {"LabSWAP", 720, 2040, 2535, 255},      {"LabSWAPt", 3360, 2040, 1575, 255},
        {"PB3", 720, 2280, 4215, 135},          {"LabSWAPf", 1440, 2400, 2775, 255},
        {"LabMEMt", 720, 2760, 2175, 255},      {"LabMEMf", 720, 3000, 2295, 255},
        {"LabPB2Min", 240, 1560, 465, 195},     {"LabPB2Max", 4920, 1560, 495, 195},
        {"gm1", 3015, 3780, 1920, 375},         {"gm2", 3015, 2700, 1920, 375},
        {"MyFastDef", 720, 5040, 1335, 375},    {"MyDefrag", 2160, 5040, 1335, 375},
        {"LabSysXp", 720, 2535, 1560, 195},     {"LabStatoSysXp", 915, 2880, 960, 195},
        {"LabAttivoSysXp", 915, 3195, 960, 195}, {"MySysXpApply", 2520, 3120, 1215, 375},
        {"MySysXpUndo", 3960, 3120, 1215, 375}, {"LabSys98", 720, 3735, 1560, 195},
        {"MyLan98Apply", 2520, 4320, 1215, 375}, {"MyNascondi3", 3960, 5040, 1215, 375},
        {"LabStatoCache", 840, 2880, 960, 195}, {"LabAttivoCache", 840, 3195, 960, 195},
        {"SelezioneCache", 2040, 3240, 3375, 350}, {"OptionCache1", 120, 45, 795, 255},
        {"OptionCache3", 1680, 45, 795, 255},   {"MyCacheApply", 1320, 3840, 1215, 375},
        {"MyCacheUndo", 3360, 3840, 1215, 375}, {"LabelCacheAvviso", 1680, 2640, 2535, 375},
        {"MyNascondi4", 3360, 4920, 1215, 375}, {"LabTitleRAM", 1440, 240, 3495, 375},
        {"LabTitleCONFIG", 1320, 240, 3495, 375},
    };
    // ASSERT_NE ends the test at the first missing window, so later rows are not checked against a
    // null handle.
    for (const auto& p : placed) {
        HWND w = window().ControlWindow(p.name);
        ASSERT_NE(w, nullptr) << p.name;
        const RECT r = PlacedAt(w);
        EXPECT_EQ(r.left, Px(p.left)) << p.name;
        EXPECT_EQ(r.top, Px(p.top)) << p.name;
        // The expected size is the gap between the two converted edges, not the converted width,
        // so the check agrees with edges rounded one at a time. At 96 DPI, SelezioneCache's top
        // 3240 becomes 216 and its bottom 3590 becomes 239, giving 23.
        EXPECT_EQ(r.right - r.left, Px(p.left + p.width) - Px(p.left)) << p.name;
        EXPECT_EQ(r.bottom - r.top, Px(p.top + p.height) - Px(p.top)) << p.name;
    }
    // AttivoWeb98 is painted by its panel and has no window, so its place is read from its layout
    // in twips: top 3720 + 600 = 4320.
    const ShapeSpec& indicator = window().AttivoWeb98.layout();
    EXPECT_EQ(indicator.left, 915);
    EXPECT_EQ(indicator.top, 3720 + 600);
    EXPECT_EQ(window().AttivoWeb98.FillColor(), Rgb(255, 0, 0));
}

// The same placements in pixels written out, not computed by the conversion
// under test: 15 twips a pixel, and 350 twips (23.33 pixels) rounds to 23.
TEST_F(RamDefTest, ControlsStandAtTheirPixelsAt96Dpi) {
    // At any other DPI these literal pixels would not hold, so the test is skipped rather than
    // failed.
    if (window().dpi() != 96) GTEST_SKIP() << "the pixels below are those of 96 DPI";
    const struct {
        const char* name;
        // These are right and bottom edges, not widths: LabRAM spans 48 to 217 across, from 720 to
        // 3255 twips.
        RECT pixels;  // left, top, right, bottom in the parent's client area
    } placed[] = {
        {"LabRAM", {48, 88, 217, 105}},          {"PB2", {48, 104, 329, 113}},
        {"gm1", {201, 252, 329, 277}},           {"MyFastDef", {48, 336, 137, 361}},
        {"LabSysXp", {48, 169, 152, 182}},       {"LabAttivoSysXp", {61, 213, 125, 226}},
        {"SelezioneCache", {136, 216, 361, 239}}, {"OptionCache2", {64, 3, 109, 20}},
        {"ListMonitor", {40, 108, 344, 325}},     {"FrameRAM", {0, 0, 385, 385}},
    };
    for (const auto& p : placed) {
        HWND w = window().ControlWindow(p.name);
        ASSERT_NE(w, nullptr) << p.name;
        const RECT r = PlacedAt(w);
        EXPECT_EQ(r.left, p.pixels.left) << p.name;
        EXPECT_EQ(r.top, p.pixels.top) << p.name;
        EXPECT_EQ(r.right, p.pixels.right) << p.name;
        EXPECT_EQ(r.bottom, p.pixels.bottom) << p.name;
    }
    // The window's client area is the size of one panel: 5775 twips at 15 twips a pixel is 385,
    // matching FrameRAM's rectangle above.
    RECT client{};
    GetClientRect(window().hwnd(), &client);
    EXPECT_EQ(client.right, 385);
    EXPECT_EQ(client.bottom, 385);
}

// Only FrameSYS and FrameCACHE are nested, each one inside the panel below it in the stack; every
// other panel is a direct child of the main window.
TEST_F(RamDefTest, NestedPanelsLieInTheirParents) {
    EXPECT_EQ(GetParent(window().panel(PanelId::FrameSYS).hwnd()), window().panel(PanelId::FrameRAM).hwnd());
    EXPECT_EQ(GetParent(window().panel(PanelId::FrameCACHE).hwnd()), window().panel(PanelId::FrameSYS).hwnd());
    for (PanelId p : {PanelId::FrameRAM, PanelId::FrameINTERNET, PanelId::FrameLAN, PanelId::FrameCONFIG,
                      PanelId::FrameMonitor})
        EXPECT_EQ(GetParent(window().panel(p).hwnd()), window().hwnd());
    // Each panel, nested or not, has the same 5775-twip square client area, so a nested panel
    // covers its parent exactly.
    for (PanelId p : PanelStack) {
        RECT r{};
        GetClientRect(window().panel(p).hwnd(), &r);
        EXPECT_EQ(r.right, Px(5775));
        EXPECT_EQ(r.bottom, Px(5775));
    }
}

// Every timer starts disabled. Timer1 and TimerStart keep their intervals, 1500 and 7000, so they
// only need enabling later.
TEST_F(RamDefTest, TimersAreCreatedStopped) {
    EXPECT_FALSE(window().Timer1.Enabled());
    EXPECT_EQ(window().Timer1.Interval(), 1500u);
    EXPECT_FALSE(window().TimerDefrag.Enabled());
    EXPECT_FALSE(window().TimerStart.Enabled());
    EXPECT_EQ(window().TimerStart.Interval(), 7000u);
}

// These values come straight from the form, before any saved options are loaded. Option2, Option5
// and Option6 are the selected members of their groups.
TEST_F(RamDefTest, FormDefaultsOfTheOptionControls) {
    const struct {
        const char* name;
        int value;
    } checks[] = {{"Check1", 0}, {"Check2", 0}, {"Check3", 0}, {"Check4", 0}, {"Check10", 0}};
    for (const auto& c : checks) EXPECT_EQ(window().Named<optimizer::CheckBox>(c.name).Value(), c.value) << c.name;
    const struct {
        const char* name;
        bool value;
    } options[] = {{"Option1", false}, {"Option2", true},  {"Option3", false},      {"Option4", false},
                   {"Option5", true},  {"Option6", true},  {"Option7", false},      {"OptionCache1", false},
                   {"OptionCache2", false}, {"OptionCache3", false}, {"OptionCache4", false}};
    for (const auto& o : options) EXPECT_EQ(window().Named<optimizer::OptionButton>(o.name).Value(), o.value) << o.name;
    // Both sliders start at the bottom of their range: 60 within 60 to 90, and 5 within 5 to 50.
    EXPECT_EQ(window().SliderRAM.Min(), 60);
    EXPECT_EQ(window().SliderRAM.Max(), 90);
    EXPECT_EQ(window().SliderRAM.Value(), 60);
    EXPECT_EQ(window().SliderCPU.Min(), 5);
    EXPECT_EQ(window().SliderCPU.Max(), 50);
    EXPECT_EQ(window().SliderCPU.Value(), 5);
    EXPECT_FALSE(window().LabAggiorna.Visible());
    EXPECT_FALSE(window().LabDeframmenta.Visible());
    EXPECT_FALSE(window().LabelCacheAvviso.Visible());
    // The column heading is compared with its spaces, since the monitor's log lines are aligned
    // under it.
    EXPECT_EQ(window().Named<optimizer::Label>("Label46").Caption(), "  Time         Defrag Type         Command    Ram%  Cpu%");
    // The untranslated form text is expected here because the translation test, which changes the
    // shared window, comes after this one.
    EXPECT_EQ(window().LabAggiorna.Caption(), "Allineamento dati in corso......");
}

// Runs last in this suite: translates the one shared window.
TEST_F(RamDefTest, ZTranslationTurnsFormTextsIntoCaptions) {
    // Form texts before the translation, by control.
    std::vector<std::pair<std::string, std::string>> buttonsBefore, labelsBefore;
    // The form texts are captured first, in ControlsInOrder order, for every skinned button and
    // every label.
    for (const auto& e : window().ControlsInOrder()) {
        if (e.button) buttonsBefore.emplace_back(e.name, e.button->Text());
        if (e.kind == Kind::Label) labelsBefore.emplace_back(e.name, window().Named<optimizer::Label>(e.name).Caption());
    }
    // The translation is applied once to the live window. All the expectations below are rebuilt
    // from the captured texts and the translation tables.
    TranslateCaptions(window());
    int translatedButtons = 0, translatedLabels = 0;
    for (const auto& [name, before] : buttonsBefore) {
        auto& b = window().Named<controls::MyButton>(name);
        // Every button, translated or not, reports DisplaceText of 1 after the translation.
        EXPECT_EQ(b.DisplaceText(), 1) << name;
        std::string expected = before;
        // Each table row whose from text equals the captured text sets the expectation and adds
        // one to the count. If two rows matched, the later one would win and the count would rise
        // by two.
        for (const auto& row : kButtonTranslations)
            if (before == row.from) expected = row.to, ++translatedButtons;
        EXPECT_EQ(b.Text(), expected) << name;
        // The window text a screen reader sees follows.
        char text[64] = {};
        // The window text is checked apart from Text(), since a screen reader reads it.
        GetWindowTextA(b.hwnd(), text, sizeof text);
        EXPECT_EQ(std::string(text), expected) << name;
    }
    for (const auto& [name, before] : labelsBefore) {
        std::string expected = before;
        for (const auto& row : kLabelTranslations)
            if (before == row.from) expected = row.to, ++translatedLabels;
        EXPECT_EQ(window().Named<optimizer::Label>(name).Caption(), expected) << name;
    }
    // Every row of the table was met on the form.
    EXPECT_EQ(translatedButtons, 14 + 7 + 1 + 1);  // Applica/Ripristina x7, Nascondi x7, Azzera, Salva
    EXPECT_EQ(translatedLabels, 7 + 4);            // Stato x7, Informazioni x4
    EXPECT_EQ(window().MyFastDef.Text(), "Fast-Defrag");
    EXPECT_EQ(window().MyDefrag.Text(), "Defrag");
    EXPECT_EQ(window().MyNascondi7.Text(), "Hide to try");
    // The tooltip is not touched by the translation and keeps the form text, even though the
    // button's caption has changed.
    EXPECT_EQ(window().MySysXpApply.ToolTipText(), "Applica");
    // "Non Attivo" matches no row, so it stays as the form wrote it, while "Stato" becomes
    // "Status".
    EXPECT_EQ(window().LabAttivoSysXp.Caption(), "Non Attivo");
    EXPECT_EQ(window().Named<optimizer::Label>("LabStatoCache").Caption(), "Status");
}

// Translate matches whole texts only. A change of case or a trailing space misses every row, and a
// text with no row, including the empty text, comes back unchanged.
TEST(TranslateTest, ComparesWholeTextsExactly) {
    const struct {
        const char* form;
        const char* shown;
    } cases[] = {{"Applica", "Apply"}, {"Ripristina", "Restore"}, {"Nascondi", "Hide to try"},
                 {"Azzera", "Clear List"}, {"Salva", "Save"}, {"salva", "salva"}, {"Salva ", "Salva "},
                 {"Fast-Defrag", "Fast-Defrag"}, {"Defrag", "Defrag"}, {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(Translate(kButtonTranslations, c.form), c.shown) << c.form;
    EXPECT_EQ(Translate(kLabelTranslations, "Stato"), "Status");
    EXPECT_EQ(Translate(kLabelTranslations, "Informazioni"), "Info");
    // The two tables are separate, so a text that only a button row holds passes through the label
    // table unchanged.
    EXPECT_EQ(Translate(kLabelTranslations, "Applica"), "Applica");  // button rows do not apply to labels
}

}  // namespace
}  // namespace optimizer
