#pragma once
// Panels as data: every control with its name, kind, place and size in twips,
// font, colours and caption; the painted parts of each panel (section headers,
// state indicators) beside them.
#include <cstdint>
#include <string>
#include <vector>

#include "win32/colour.h"
#include "win32/font.h"

namespace form {

using win32::FontSpec;

enum class Kind {
    Label,         // owner-drawn static: transparent or filled, any font, colour and alignment
    CheckBox,      // values 0, 1 and 2 (greyed)
    OptionButton,  // exclusive within its group
    Slider,        // trackbar
    ListBox,
    Button,        // skinned push-button (MyButton)
    Gauge,         // bar gauge (ProgBar)
    Graph,         // graph meter (XGraphMeter)
    Frame,         // borderless container of option buttons (SelezioneCache)
};

enum class Align { Left, Right, Centre };

constexpr std::uint32_t Rgb(int r, int g, int b) {
    return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b) << 16;
}
constexpr std::uint32_t kTransparent = 0xFFFFFFFFu;
constexpr std::uint32_t kBlack = Rgb(0, 0, 0);
constexpr std::uint32_t kWhite = Rgb(255, 255, 255);
constexpr std::uint32_t kPanelGrey = Rgb(224, 224, 224);
constexpr std::uint32_t kNavy = Rgb(0, 0, 128);
constexpr std::uint32_t kHeaderFill = Rgb(192, 192, 255);
constexpr std::uint32_t kHeaderBorder = Rgb(128, 128, 255);
constexpr std::uint32_t kIndicatorRed = Rgb(255, 0, 0);
constexpr std::uint32_t kIndicatorBorder = Rgb(64, 64, 64);

constexpr FontSpec kArial{"Arial", 8.25, false, false};
constexpr FontSpec kArialBold{"Arial", 8.25, true, false};
constexpr FontSpec kArialItalic{"Arial", 8.25, false, true};
constexpr FontSpec kTitleFont{"Arial", 12, true, false};
constexpr FontSpec kNoticeFont{"Arial", 9.75, true, false};
constexpr FontSpec kButtonFont{"MS Sans Serif", 8.25, false, false};

// One control. Positions are twips relative to the panel, or to `container`.
struct ControlSpec {
    std::string name;
    Kind kind = Kind::Label;
    int left = 0, top = 0, width = 0, height = 0;
    std::string caption;
    FontSpec font = kArial;
    std::uint32_t fore = kBlack;
    std::uint32_t back = kTransparent;  // labels: transparent unless set
    Align align = Align::Left;
    int group = 0;          // option buttons: their exclusive group within the window
    bool visible = true;
    bool border = false;    // labels: a single fixed border
    std::string container;  // a Frame of the same panel, or empty
    std::string tooltip;    // skinned buttons
    int min = 0, max = 0, value = 0;  // sliders and check boxes (value)
};

// A section header: a rounded box at (600, top) with a label on it and a
// rule across the card at its mid height.
struct SectionSpec {
    int top = 0;
    std::string label;    // the label's name
    std::string caption;  // its form text
};

// A filled rounded rectangle whose fill the program changes (state indicators)
// or a fixed one (the monitor's column header box).
struct ShapeSpec {
    std::string name;
    int left = 0, top = 0, width = 0, height = 0;
    std::uint32_t fill = kWhite;
    std::uint32_t border = kIndicatorBorder;
};

enum class PanelIcon { Program, FrameRAM };

struct PanelSpec {
    std::string name;
    std::string parent;  // the panel it lies in, or empty for the optimizer window itself
    std::string title;
    std::string titleLabel;  // the title label's name
    int titleLeft = 1440;
    PanelIcon icon = PanelIcon::Program;
    std::uint32_t verticalRule = win32::SystemColour(COLOR_ACTIVECAPTION);
    std::uint32_t horizontalRule = win32::SystemColour(COLOR_DESKTOP);
    std::vector<SectionSpec> sections;
    std::vector<ShapeSpec> shapes;
    std::vector<ControlSpec> controls;
};

// Panel geometry shared by all seven (twips).
namespace geometry {
constexpr int kPanelSize = 5775;
constexpr int kCardLeft = 240, kCardTop = 120, kCardWidth = 5415, kCardHeight = 5535;
constexpr int kIconLeft = 720, kIconTop = 120, kIconSize = 480;
constexpr int kVerticalRuleX = 600, kVerticalRuleTop = 480, kVerticalRuleBottom = 840;
constexpr int kHorizontalRuleY = 720, kHorizontalRuleLeft = 480, kHorizontalRuleRight = 2280;
constexpr int kTitleTop = 240, kTitleWidth = 3495, kTitleHeight = 375;
constexpr int kSectionLeft = 600, kSectionWidth = 1695, kSectionHeight = 255;
constexpr int kSectionLabelLeft = 720, kSectionLabelWidth = 1560, kSectionLabelHeight = 195;
constexpr int kSectionRuleRight = 5160;
constexpr int kCornerRound = 180;  // corner diameter of the card and the boxes
}  // namespace geometry

}  // namespace form
