// The Program Options panel and the Defrag Activity Monitor panel.
#include "optimizer/panel_layouts.h"

namespace optimizer {

namespace {
// Option buttons with the same group number form one set; these three keep the interval, the tray
// meter and the purge kind apart.
constexpr int kIntervalGroup = 1, kTrayGroup = 2, kDefragGroup = 3;
// Both rule lines of the options panel use this one colour.
constexpr std::uint32_t kOptionRule = Rgb(128, 128, 255);
}  // namespace

PanelSpec ConfigPanel() {
    // Only this panel sets a title offset and rule colours; MonitorPanel leaves those at
    // PanelSpec's defaults.
    PanelSpec p{.name = "FrameCONFIG", .title = "Program Options", .titleLabel = "LabTitleCONFIG",
                .titleLeft = 1320, .verticalRule = kOptionRule, .horizontalRule = kOptionRule};
    // Each section gives its top, its heading label's name and its text, and sits above its block:
    // Startup at 960 comes before Check1 at 1320, and Generic Options at 1980 before the interval
    // row at 2340.
    p.sections = {{960, "LabSectionStartup", "Startup"},
                  {1980, "LabSectionGeneric", "Generic Options"},
                  {3120, "LabSectionDefrag", "Defrag Options"}};
    auto& c = p.controls;
    // Startup
    c.push_back({.name = "Check1", .kind = Kind::CheckBox, .left = 720, .top = 1320, .width = 2535, .height = 255,
                 .caption = "Launch at Windows startup"});
    // Rows step by 270: Check3 sits directly below Check1, at 1590 against 1320.
    c.push_back({.name = "Check3", .kind = Kind::CheckBox, .left = 720, .top = 1590, .width = 2535, .height = 255,
                 .caption = "Hide at startup"});
    // Generic Options
    c.push_back({.name = "LabInterval", .left = 720, .top = 2370, .width = 1455, .height = 255,
                 .caption = "Update interval:"});
    // The option buttons sit 30 higher than their row's label, at 2340 against 2370.
    c.push_back({.name = "Option1", .kind = Kind::OptionButton, .left = 2400, .top = 2340, .width = 855,
                 .height = 255, .caption = "Low", .group = kIntervalGroup});
    // Value 1 marks the preselected button of its group; Normal is the starting interval.
    c.push_back({.name = "Option2", .kind = Kind::OptionButton, .left = 3240, .top = 2340, .width = 975,
                 .height = 255, .caption = "Normal", .group = kIntervalGroup, .value = 1});
    c.push_back({.name = "Option3", .kind = Kind::OptionButton, .left = 4200, .top = 2340, .width = 855,
                 .height = 255, .caption = "High", .group = kIntervalGroup});
    c.push_back({.name = "LabSysTray", .left = 720, .top = 2730, .width = 1680, .height = 255,
                 .caption = "SysTray visualization:"});
    c.push_back({.name = "Option4", .kind = Kind::OptionButton, .left = 2400, .top = 2700, .width = 1215,
                 .height = 255, .caption = "RAM Meter", .group = kTrayGroup});
    // CPU Meter is the starting tray display.
    c.push_back({.name = "Option5", .kind = Kind::OptionButton, .left = 3720, .top = 2700, .width = 1215,
                 .height = 255, .caption = "CPU Meter", .group = kTrayGroup, .value = 1});
    // Defrag Options
    c.push_back({.name = "Check2", .kind = Kind::CheckBox, .left = 720, .top = 3480, .width = 2535, .height = 255,
                 .caption = "Activate Automatic Defrag"});
    // Fast-Defrag is the starting kind for automatic purging.
    c.push_back({.name = "Option6", .kind = Kind::OptionButton, .left = 960, .top = 3780, .width = 1815,
                 .height = 255, .caption = "with Fast-Defrag", .group = kDefragGroup, .value = 1});
    c.push_back({.name = "Option7", .kind = Kind::OptionButton, .left = 2880, .top = 3780, .width = 1935,
                 .height = 255, .caption = "with Normal Defrag", .group = kDefragGroup});
    c.push_back({.name = "LabIfRAM", .left = 960, .top = 4170, .width = 1575, .height = 255,
                 .caption = "- If RAM used is  > of"});
    // The RAM threshold runs from 60 to 90 and starts at its minimum, which is the value
    // Lab_cfg_RAM's caption "60 %" shows.
    c.push_back({.name = "SliderRAM", .kind = Kind::Slider, .left = 2520, .top = 4110, .width = 1815, .height = 375,
                 .min = 60, .max = 90, .value = 60});
    c.push_back({.name = "Lab_cfg_RAM", .left = 4380, .top = 4170, .width = 615, .height = 255,
                 .caption = "60 %", .font = kArialBold});
    c.push_back({.name = "LabIfCPU", .left = 960, .top = 4560, .width = 1575, .height = 255,
                 .caption = "- If CPU used is  < of"});
    // The CPU threshold runs from 5 to 50 and likewise starts at its minimum, matching the caption
    // "5 %".
    c.push_back({.name = "SliderCPU", .kind = Kind::Slider, .left = 2520, .top = 4500, .width = 1815, .height = 375,
                 .min = 5, .max = 50, .value = 5});
    c.push_back({.name = "Lab_cfg_CPU", .left = 4380, .top = 4560, .width = 615, .height = 255,
                 .caption = "5 %", .font = kArialBold});
    // Salva and Nascondi take the same positions, 2520 and 3960 at top 5040, as the monitor
    // panel's two buttons.
    c.push_back({.name = "MySalva", .kind = Kind::Button, .left = 2520, .top = 5040, .width = 1215, .height = 375,
                 .caption = "Salva", .font = kButtonFont, .tooltip = "Salva"});
    // MyNascondi2 and MyNascondi7 are separate controls with the same caption, one on each panel.
    c.push_back({.name = "MyNascondi2", .kind = Kind::Button, .left = 3960, .top = 5040, .width = 1215,
                 .height = 375, .caption = "Nascondi", .font = kButtonFont, .tooltip = "Nascondi"});
    return p;
}

PanelSpec MonitorPanel() {
    PanelSpec p{.name = "FrameMonitor", .title = "Defrag Activity Monitor", .titleLabel = "LabTitleMonitor"};
    p.sections = {{960, "LabSectionActivity", "Defrag Activity"}};
    // The shape's 600, 1320, 4560 and 255 match ListMonitor's left and width, and 1320 plus 255
    // ends at 1575, just above the list's top at 1620.
    p.shapes = {{"ShapeMonitorHeader", 600, 1320, 4560, 255, Rgb(192, 224, 255), Rgb(128, 176, 255)}};
    auto& c = p.controls;
    // The column titles follow LogLine's field order: time, kind, command, then the RAM and CPU
    // loads.
    c.push_back({.name = "Label46", .left = 660, .top = 1350, .width = 4440, .height = 195,
                 .caption = "  Time         Defrag Type         Command    Ram%  Cpu%", .font = kArialBold});
    // AddToMonitor writes into this list, and its horizontal extent is set in code as lines
    // arrive, not here.
    c.push_back({.name = "ListMonitor", .kind = Kind::ListBox, .left = 600, .top = 1620, .width = 4560,
                 .height = 3255, .back = kWhite});
    // Azzera clears the log through MyDelListMonitor_Click.
    c.push_back({.name = "MyDelListMonitor", .kind = Kind::Button, .left = 2520, .top = 5040, .width = 1215,
                 .height = 375, .caption = "Azzera", .font = kButtonFont, .tooltip = "Azzera"});
    c.push_back({.name = "MyNascondi7", .kind = Kind::Button, .left = 3960, .top = 5040, .width = 1215,
                 .height = 375, .caption = "Nascondi", .font = kButtonFont, .tooltip = "Nascondi"});
    return p;
}

// Built once on the first call, with the panels in this order; every later call returns the same
// vector.
const std::vector<PanelSpec>& Panels() {
    static const std::vector<PanelSpec> panels = {RamPanel(),      SysPanel(),    CachePanel(), InternetPanel(),
                                                   LanPanel(),     ConfigPanel(), MonitorPanel()};
    return panels;
}

}  // namespace optimizer
