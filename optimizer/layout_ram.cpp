// The RAM panel: memory figures and gauges, processor load, the two graphs
// and the purge buttons.
#include "optimizer/panel_layouts.h"

namespace optimizer {

namespace {

// Shared colours: the dark red marks the "used" figures, the CPU label and both notices, dark
// green the totals, mid green the free figures and each gauge's "0%" legend, brighter red the
// "100%" legends and grey the graph captions.
constexpr std::uint32_t kUsedRed = Rgb(128, 0, 0);
constexpr std::uint32_t kTotalGreen = Rgb(0, 64, 0);
constexpr std::uint32_t kFreeGreen = Rgb(0, 128, 0);
constexpr std::uint32_t kLegendRed = Rgb(192, 0, 0);
constexpr std::uint32_t kCaptionGrey = Rgb(64, 64, 64);

// A gauge and its "0%" and "100%" legends, all at one top.
void AddGauge(std::vector<ControlSpec>& c, const std::string& name, int top) {
    // The gauge spans 720 to 4935 twips, the right edge every full-width row here shares. Legend
    // names come from the gauge's name, so "PB2" gives "LabPB2Min" and "LabPB2Max".
    c.push_back({.name = name, .kind = Kind::Gauge, .left = 720, .top = top, .width = 4215, .height = 135});
    // Right alignment keeps "0%" against the gauge's left end, since this legend ends at 705, just
    // before the gauge starts at 720.
    c.push_back({.name = "Lab" + name + "Min", .left = 240, .top = top, .width = 465, .height = 195,
                 .caption = "0%", .fore = kFreeGreen, .align = Align::Right});
    c.push_back({.name = "Lab" + name + "Max", .left = 4920, .top = top, .width = 495, .height = 195,
                 .caption = "100%", .fore = kLegendRed, .align = Align::Right});
}

}  // namespace

PanelSpec RamPanel() {
    PanelSpec p{.name = "FrameRAM", .title = "RAM and SwapFile Optimizer", .titleLabel = "LabTitleRAM",
                .icon = PanelIcon::FrameRAM};
    // Each entry is {top, header label's name, header text}; the CPU header at 3420 starts below
    // the RAM graph's caption, which ends at 3285.
    p.sections = {{960, "LabSectionMemory", "Memory Status"}, {3420, "LabSectionCPU", "CPU Status"}};
    // A reference, so every push_back below adds to the panel being returned, in the order the
    // controls are listed.
    auto& c = p.controls;
    // Memory Status
    c.push_back({.name = "LabRAM", .left = 720, .top = 1320, .width = 2535, .height = 255, .caption = "RAM used:",
                 .fore = kUsedRed});
    // Ends at 3360 + 1575 = 4935, the gauge's right end, so the right-aligned total lines up with
    // the gauge.
    c.push_back({.name = "LabRAMt", .left = 3360, .top = 1320, .width = 1575, .height = 255, .caption = "Tot.",
                 .fore = kTotalGreen, .align = Align::Right});
    // At 1560 the gauge sits between the "used" row at 1320 and the "free" row at 1680.
    AddGauge(c, "PB2", 1560);
    c.push_back({.name = "LabRAMf", .left = 1440, .top = 1680, .width = 2775, .height = 255, .caption = "RAM Free:",
                 .fore = kFreeGreen, .align = Align::Centre});
    // The swap block repeats the RAM block 720 twips lower: 1320 becomes 2040, 1560 becomes 2280
    // and 1680 becomes 2400.
    c.push_back({.name = "LabSWAP", .left = 720, .top = 2040, .width = 2535, .height = 255, .caption = "Swap used:",
                 .fore = kUsedRed});
    c.push_back({.name = "LabSWAPt", .left = 3360, .top = 2040, .width = 1575, .height = 255, .caption = "Tot.",
                 .fore = kTotalGreen, .align = Align::Right});
    AddGauge(c, "PB3", 2280);
    c.push_back({.name = "LabSWAPf", .left = 1440, .top = 2400, .width = 2775, .height = 255,
                 .caption = "Swap Free:", .fore = kFreeGreen, .align = Align::Centre});
    c.push_back({.name = "LabMEMt", .left = 720, .top = 2760, .width = 2175, .height = 255,
                 .caption = "Memory Tot.:"});
    c.push_back({.name = "LabMEMf", .left = 720, .top = 3000, .width = 2295, .height = 255, .caption = "Mem.Free:"});
    // The graph also ends at 3015 + 1920 = 4935, and its caption starts at 2700 + 375 + 15 = 3090.
    c.push_back({.name = "gm2", .kind = Kind::Graph, .left = 3015, .top = 2700, .width = 1920, .height = 375});
    c.push_back({.name = "LabCaricoRAM", .left = 3015, .top = 3090, .width = 1920, .height = 195,
                 .caption = "RAM load / 90 sec.", .fore = kCaptionGrey, .align = Align::Centre});
    // CPU Status
    c.push_back({.name = "LabCPU", .left = 720, .top = 3900, .width = 2175, .height = 255,
                 .caption = "CPU used:    0%", .fore = kUsedRed});
    // Same size as gm2, 1080 twips lower, with its caption again 15 twips below it.
    c.push_back({.name = "gm1", .kind = Kind::Graph, .left = 3015, .top = 3780, .width = 1920, .height = 375});
    c.push_back({.name = "LabCaricoCPU", .left = 3015, .top = 4170, .width = 1920, .height = 195,
                 .caption = "CPU load / 90 sec.", .fore = kCaptionGrey, .align = Align::Centre});
    // The CPU gauge starts at 4500, below the caption that ends at 4365.
    AddGauge(c, "PB4", 4500);
    // Start-up and fast-purge notices share one place; neither shows at first.
    c.push_back({.name = "LabAggiorna", .left = 720, .top = 4710, .width = 4215, .height = 255,
                 .caption = "Allineamento dati in corso......", .font = kArialBold, .fore = kUsedRed,
                 .align = Align::Centre, .visible = false});
    // The notices' place, 4710 to 4965, lies between the CPU gauge and the button row at 5040.
    c.push_back({.name = "LabDeframmenta", .left = 720, .top = 4710, .width = 4215, .height = 255,
                 .caption = "Deframmentazione in corso......", .font = kArialBold, .fore = kUsedRed,
                 .align = Align::Centre, .visible = false});
    // Three buttons on one row: 720–2055, 2160–3495 and 3720–4935, so the last one ends on the
    // shared right edge.
    c.push_back({.name = "MyFastDef", .kind = Kind::Button, .left = 720, .top = 5040, .width = 1335, .height = 375,
                 .caption = "Fast-Defrag", .font = kButtonFont, .tooltip = "Fast-Defrag"});
    c.push_back({.name = "MyDefrag", .kind = Kind::Button, .left = 2160, .top = 5040, .width = 1335, .height = 375,
                 .caption = "Defrag", .font = kButtonFont, .tooltip = "Defrag"});
    c.push_back({.name = "MyNascondi1", .kind = Kind::Button, .left = 3720, .top = 5040, .width = 1215,
                 .height = 375, .caption = "Nascondi", .font = kButtonFont, .tooltip = "Nascondi"});
    return p;
}

}  // namespace optimizer
