// The four tweak panels: an information section and one row per pack.
#include "optimizer/panel_layouts.h"

namespace optimizer {

namespace {

// Colour of each panel's information text.
constexpr std::uint32_t kInfoGrey = Rgb(64, 64, 64);
// Appended to the information text of all four panels in this file.
constexpr const char* kRestartNote =
    "In order to render effective the modifications it needs the restart of the system.  Note. Is possible "
    "however To cancel the modifications brought to the registry through the push-button Restore.";

// One pack's controls, named after its suffix (SysXp, Web98, ...).
struct PackRow {
    // Every name in the row is built from this, e.g. "SysXp" gives "LabSysXp", "LabStatoSysXp",
    // "AttivoSysXp", "MySysXpApply" and "MySysXpUndo".
    const char* suffix;
    const char* family;  // the family header's form text
    // Used as the check box's name exactly as given, not built from the suffix.
    const char* holder;  // hidden state holder
};

void AddInfo(PanelSpec& p, const std::string& text) {
    // substr(5) drops the first five characters, so "FrameSYS" gives "LabInfoSYS" and
    // "LabInfoTextSYS". p.name must already be set, and substr throws std::out_of_range if it is
    // shorter than five characters.
    p.sections.push_back({960, "LabInfo" + p.name.substr(5), "Informazioni"});
    // The text runs from 1290 to 2505, just above the first row's header at 2520.
    p.controls.push_back({.name = "LabInfoText" + p.name.substr(5), .left = 720, .top = 1290, .width = 4455,
                          .height = 1215, .caption = text, .font = kArialItalic, .fore = kInfoGrey});
}

// Every top is relative to the header at y0. With y0 = 2520 the "Stato" label is at 2880, and the
// indicator, buttons and hidden check box are at 3120.
void AddRow(PanelSpec& p, const PackRow& row, int y0) {
    const std::string s = row.suffix;
    p.sections.push_back({y0, "Lab" + s, row.family});
    auto& c = p.controls;
    c.push_back({.name = "LabStato" + s, .left = 915, .top = y0 + 360, .width = 960, .height = 195,
                 .caption = "Stato", .align = Align::Centre});
    // The indicator is a shape the panel paints, 975 × 375 at the row's left. The "Non Attivo"
    // label below sits 75 twips inside it, so the label shows over the coloured box.
    p.shapes.push_back({"Attivo" + s, 915, y0 + 600, 975, 375, kIndicatorRed, kIndicatorBorder});
    c.push_back({.name = "LabAttivo" + s, .left = 915, .top = y0 + 675, .width = 960, .height = 195,
                 .caption = "Non Attivo", .font = kArialBold, .align = Align::Centre});
    c.push_back({.name = "My" + s + "Apply", .kind = Kind::Button, .left = 2520, .top = y0 + 600, .width = 1215,
                 .height = 375, .caption = "Applica", .font = kButtonFont, .tooltip = "Applica"});
    c.push_back({.name = "My" + s + "Undo", .kind = Kind::Button, .left = 3960, .top = y0 + 600, .width = 1215,
                 .height = 375, .caption = "Ripristina", .font = kButtonFont, .tooltip = "Ripristina"});
    // The hidden check box stands at 600, just left of the indicator and level with it.
    c.push_back({.name = row.holder, .kind = Kind::CheckBox, .left = 600, .top = y0 + 600, .width = 255,
                 .height = 255, .visible = false});
}

void AddHide(PanelSpec& p, const char* name, int left, int top) {
    p.controls.push_back({.name = name, .kind = Kind::Button, .left = left, .top = top, .width = 1215,
                          .height = 375, .caption = "Nascondi", .font = kButtonFont, .tooltip = "Nascondi"});
}

// The rows start 1200 twips apart, at 2520 and 3720. The hide button's left of 3960 matches the
// "Ripristina" buttons.
PanelSpec TwoRowPanel(const char* name, const char* parent, const char* title, const char* titleLabel,
                      const std::string& info, PackRow xp, PackRow w98, const char* hide) {
    // Fields not named keep their defaults; unlike the RAM panel, no icon is set.
    PanelSpec p{.name = name, .parent = parent, .title = title, .titleLabel = titleLabel};
    AddInfo(p, info);
    AddRow(p, xp, 2520);
    AddRow(p, w98, 3720);
    AddHide(p, hide, 3960, 5040);
    return p;
}

}  // namespace

PanelSpec SysPanel() {
    // The System panel names "FrameRAM" as its parent, while the Internet and LAN panels pass an
    // empty parent.
    return TwoRowPanel("FrameSYS", "FrameRAM", "System Boost performance", "LabTitleSYS",
                       std::string("ZEL applies of the modifications to the registry of Windows that concur a "
                                   "meaningful increase of the performances of the system. ") +
                           kRestartNote,
                       {"SysXp", "Windows 2k/XP", "Check4"}, {"Sys98", "Windows 98/ME", "Check5"}, "MyNascondi3");
}

PanelSpec InternetPanel() {
    return TwoRowPanel("FrameINTERNET", "", "Internet Acceleration", "LabTitleINTERNET",
                       std::string("Optimization of Internet connections... a true one and just I upset for "
                                   "navigation and the download.  ") +
                           kRestartNote,
                       {"WebXp", "Windows 2k/XP", "Check7"}, {"Web98", "Windows 98/ME", "Check8"}, "MyNascondi5");
}

PanelSpec LanPanel() {
    return TwoRowPanel("FrameLAN", "", "LAN Optimizer", "LabTitleLAN",
                       std::string("Optimization of the LAN... you will be able to state the increment of the "
                                   "speed in the LAN network.  ") +
                           kRestartNote,
                       {"LanXp", "Windows 2k/XP", "Check9"}, {"Lan98", "Windows 98/ME", "Check10"}, "MyNascondi6");
}

PanelSpec CachePanel() {
    // The single cache row is built by hand rather than with AddRow: its state column is at 840
    // instead of 915, and it offers a choice of level.
    PanelSpec p{.name = "FrameCACHE", .parent = "FrameSYS", .title = "Cache Boost performance",
                .titleLabel = "LabTitleCACHE"};
    AddInfo(p, std::string("It increases the amount of reserved memory to the Cache. To select one of the 4 levels "
                           "of optimization and to press Apply.  ") +
                   kRestartNote);
    // The header shares the 2520 top of the two-row panels' first row.
    p.sections.push_back({2520, "LabCache", "Windows 98/ME"});
    p.shapes.push_back({"AttivoCache", 840, 3120, 975, 375, kIndicatorRed, kIndicatorBorder});
    auto& c = p.controls;
    c.push_back({.name = "LabStatoCache", .left = 840, .top = 2880, .width = 960, .height = 195, .caption = "Stato",
                 .align = Align::Centre});
    c.push_back({.name = "LabAttivoCache", .left = 840, .top = 3195, .width = 960, .height = 195,
                 .caption = "Non Attivo", .font = kArialBold, .align = Align::Centre});
    c.push_back({.name = "LabSelectCache", .left = 2280, .top = 3000, .width = 2895, .height = 195,
                 .caption = "Select Cache level", .font = kArialBold, .align = Align::Centre});
    // The option buttons below name this frame as their container, so their left and top (45) are
    // measured inside it and not on the panel.
    c.push_back({.name = "SelezioneCache", .kind = Kind::Frame, .left = 2040, .top = 3240, .width = 3375,
                 .height = 350, .back = kWhite});
    // The lefts and widths inside the 3375-wide frame are 120, 960, 1680 and 2520; the last button
    // ends at 3315.
    const struct {
        const char* name;
        const char* caption;
        int left, width;
    } levels[] = {{"OptionCache1", "Media", 120, 795},
                  {"OptionCache2", "Fast", 960, 675},
                  {"OptionCache3", "Super", 1680, 795},
                  {"OptionCache4", "Turbo", 2520, 795}};
    // All four buttons get group 4 and the same container.
    for (const auto& l : levels)
        c.push_back({.name = l.name, .kind = Kind::OptionButton, .left = l.left, .top = 45, .width = l.width,
                     .height = 255, .caption = l.caption, .group = 4, .container = "SelezioneCache"});
    c.push_back({.name = "MyCacheApply", .kind = Kind::Button, .left = 1320, .top = 3840, .width = 1215,
                 .height = 375, .caption = "Applica", .font = kButtonFont, .tooltip = "Applica"});
    c.push_back({.name = "MyCacheUndo", .kind = Kind::Button, .left = 3360, .top = 3840, .width = 1215,
                 .height = 375, .caption = "Ripristina", .font = kButtonFont, .tooltip = "Ripristina"});
    // Hidden holder placed like a row's: at 600, level with the indicator at 3120.
    c.push_back({.name = "Check6", .kind = Kind::CheckBox, .left = 600, .top = 3120, .width = 255, .height = 255,
                 .visible = false});
    // Hidden at first, this notice overlaps the header and "Stato" area (2640 to 3015) when shown.
    c.push_back({.name = "LabelCacheAvviso", .left = 1680, .top = 2640, .width = 2535, .height = 375,
                 .caption = "Windows 98/ME only", .font = kNoticeFont, .back = Rgb(255, 192, 128),
                 .align = Align::Centre, .visible = false, .border = true});
    // At 4920, 120 twips higher than the two-row panels' hide button.
    AddHide(p, "MyNascondi4", 3360, 4920);
    return p;
}

}  // namespace optimizer
