// The texts a user reads on the optimizer window, written out here rather than
// taken from the tables the window is built from: a slip in a table shows.
#include <string>

#include "controls/my_button.h"
#include "optimizer/translation.h"
#include "tests/optimizer/ramdef_fixture.h"

namespace optimizer {
namespace {

struct Text {
    const char* control;
    const char* shown;
};

// What the control's window holds: what it draws and what a screen reader gets.
std::string WindowText(HWND window) {
    char text[256] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

class TextsTest : public RamDefTest {};

TEST_F(TextsTest, PanelTitlesSectionHeadersAndGraphCaptions) {
    const Text texts[] = {
        // Panel titles
        {"LabTitleRAM", "RAM and SwapFile Optimizer"},
        {"LabTitleSYS", "System Boost performance"},
        {"LabTitleCACHE", "Cache Boost performance"},
        {"LabTitleINTERNET", "Internet Acceleration"},
        {"LabTitleLAN", "LAN Optimizer"},
        {"LabTitleCONFIG", "Program Options"},
        {"LabTitleMonitor", "Defrag Activity Monitor"},
        // Section headers, top to bottom on each panel, as the form has them
        {"LabSectionMemory", "Memory Status"},
        {"LabSectionCPU", "CPU Status"},
        {"LabInfoSYS", "Informazioni"},
        {"LabSysXp", "Windows 2k/XP"},
        {"LabSys98", "Windows 98/ME"},
        {"LabInfoCACHE", "Informazioni"},
        {"LabCache", "Windows 98/ME"},
        {"LabInfoINTERNET", "Informazioni"},
        {"LabWebXp", "Windows 2k/XP"},
        {"LabWeb98", "Windows 98/ME"},
        {"LabInfoLAN", "Informazioni"},
        {"LabLanXp", "Windows 2k/XP"},
        {"LabLan98", "Windows 98/ME"},
        {"LabSectionStartup", "Startup"},
        {"LabSectionGeneric", "Generic Options"},
        {"LabSectionDefrag", "Defrag Options"},
        {"LabSectionActivity", "Defrag Activity"},
        // Under the graphs, for the 1500 ms tick the window starts with
        {"LabCaricoRAM", "RAM load / 90 sec."},
        {"LabCaricoCPU", "CPU load / 90 sec."},
    };
    for (const auto& t : texts) {
        const HWND control = window().ControlWindow(t.control);
        ASSERT_NE(control, nullptr) << t.control;
        EXPECT_EQ(WindowText(control), t.shown) << t.control;
    }
}

TEST(StartUpTextsTest, TranslationGivesTheEnglishCaptions) {
    RamDef window(nullptr);
    TranslateCaptions(window);
    const Text buttons[] = {
        {"MySysXpApply", "Apply"},     {"MySysXpUndo", "Restore"},       {"MyCacheApply", "Apply"},
        {"MyCacheUndo", "Restore"},    {"MyLan98Undo", "Restore"},       {"MyNascondi1", "Hide to try"},
        {"MyNascondi7", "Hide to try"}, {"MyDelListMonitor", "Clear List"}, {"MySalva", "Save"},
        {"MyFastDef", "Fast-Defrag"},  {"MyDefrag", "Defrag"},
    };
    for (const auto& b : buttons) {
        EXPECT_EQ(window.Named<controls::MyButton>(b.control).Text(), b.shown) << b.control;
        EXPECT_EQ(WindowText(window.ControlWindow(b.control)), b.shown) << b.control;
    }
    const Text labels[] = {
        {"LabStatoSysXp", "Status"}, {"LabStatoCache", "Status"}, {"LabStatoLan98", "Status"},
        {"LabInfoSYS", "Info"},      {"LabInfoLAN", "Info"},      {"LabSysXp", "Windows 2k/XP"},
        {"LabAttivoSysXp", "Non Attivo"},
    };
    for (const auto& l : labels) EXPECT_EQ(WindowText(window.ControlWindow(l.control)), l.shown) << l.control;
    // Tooltips keep the form's wording.
    EXPECT_EQ(window.MySysXpApply.ToolTipText(), "Applica");
    EXPECT_EQ(window.MyNascondi1.ToolTipText(), "Nascondi");
}

}  // namespace
}  // namespace optimizer
