// The optimizer window's custom controls: skinned buttons, bar gauges and
// graph meters, each created from the settings its form stores.
#include <map>
#include <memory>

#include "button_settings.h"
#include "my_button.h"
#include "prog_bar.h"
#include "ramdef.h"
#include "x_graph_meter.h"

namespace optimizer {

struct RamDef::Custom {
    std::map<std::string, std::unique_ptr<controls::MyButton>> buttons;
    std::map<std::string, std::unique_ptr<controls::ProgBar>> gauges;
    std::map<std::string, std::unique_ptr<controls::XGraphMeter>> graphs;
};

RamDef::RamDef() = default;

RamDef::~RamDef() {
    // Every child window goes while the objects behind them still exist.
    if (hwnd()) DestroyWindow(hwnd());
}

namespace {

// The three gauges of the RAM panel store only these.
controls::PropertyBag GaugeSettings() {
    controls::PropertyBag bag;
    bag.Write("BackColor", std::int64_t{Rgb(0, 255, 0)});
    bag.Write("BarColor", std::int64_t{Rgb(255, 0, 0)});
    bag.Write("BorderStyle", std::int64_t{0});
    return bag;
}

// The graphs: flat, on a dark ground, bars in the colour the tick chooses.
controls::PropertyBag GraphSettings() {
    controls::PropertyBag bag;
    bag.Write("BackColor", std::int64_t{Rgb(0, 0, 0)});
    bag.Write("ForeColor", std::int64_t{Rgb(0, 192, 0)});
    bag.Write("Max", std::int64_t{100});
    bag.Write("BarWidth", std::int64_t{2});
    bag.Write("Flat", true);
    bag.Write("Inverted", false);
    return bag;
}

}  // namespace

void RamDef::CreateCustom(Container& parent, const ControlSpec& layout) {
    if (!custom_) custom_ = std::make_unique<Custom>();
    const RECT bounds{Px(layout.left), Px(layout.top), Px(layout.left + layout.width), Px(layout.top + layout.height)};
    ControlEntry entry{.name = layout.name, .kind = layout.kind};
    HWND window = nullptr;
    switch (layout.kind) {
    case Kind::Button: {
        auto finder = [this](std::string_view name) -> std::optional<controls::NamedControl> {
            if (name != skinHolder_.name() || !skinHolder_.Picture()) return std::nullopt;
            return controls::NamedControl{skinHolder_.name(), true, skinHolder_.Picture()};
        };
        if (!skinHolder_.Picture()) skinHolder_.SetPicture(controls::DefaultSkinPicture());
        auto button = std::make_unique<controls::MyButton>(parent.hwnd(), bounds, ButtonSettings(layout), finder,
                                                           NextId(), layout.visible);
        button->SetText(layout.caption);
        button->SetToolTipText(layout.tooltip);
        button->SetMousePointer(controls::kPointerCustom);
        button->SetMouseIcon(controls::HandCursorPicture());
        button->Click = [this, name = layout.name] { Fire(name + "_Click"); };
        entry.button = button.get();
        window = button->hwnd();
        custom_->buttons[layout.name] = std::move(button);
        break;
    }
    case Kind::Gauge: {
        auto gauge = std::make_unique<controls::ProgBar>(parent.hwnd(), bounds, GaugeSettings(), NextId());
        gauge->Click = [this, name = layout.name] { Fire(name + "_Click"); };
        entry.gauge = gauge.get();
        window = gauge->hwnd();
        custom_->gauges[layout.name] = std::move(gauge);
        break;
    }
    case Kind::Graph: {
        auto graph = std::make_unique<controls::XGraphMeter>(parent.hwnd(), bounds, GraphSettings(), NextId());
        entry.graph = graph.get();
        window = graph->hwnd();
        custom_->graphs[layout.name] = std::move(graph);
        break;
    }
    default:
        return;
    }
    if (window) {
        SetWindowLongA(window, GWL_STYLE, GetWindowLongA(window, GWL_STYLE) | WS_CLIPSIBLINGS);
        if (!layout.visible) ShowWindow(window, SW_HIDE);
    }
    byName_[layout.name] = order_.size();
    order_.push_back(entry);
}

controls::MyButton& RamDef::button(const std::string& name) { return *custom_->buttons.at(name); }
controls::ProgBar& RamDef::gauge(const std::string& name) { return *custom_->gauges.at(name); }
controls::XGraphMeter& RamDef::graph(const std::string& name) { return *custom_->graphs.at(name); }

HWND RamDef::ControlWindow(const std::string& name) const {
    for (const auto& p : panels_)
        if (p->name() == name) return p->hwnd();
    auto it = byName_.find(name);
    if (it == byName_.end()) return nullptr;
    const ControlEntry& e = order_[it->second];
    if (e.standard) return e.standard->hwnd();
    if (e.button) return e.button->hwnd();
    if (e.gauge) return e.gauge->hwnd();
    if (e.graph) return e.graph->hwnd();
    if (e.frame) return e.frame->hwnd();
    return nullptr;
}

namespace {
const char* GaugeName(metrics::MemoryGauge gauge) { return gauge == metrics::MemoryGauge::PB2 ? "PB2" : "PB3"; }

const char* LabelName(metrics::MemoryLabel label) {
    switch (label) {
    case metrics::MemoryLabel::LabMEMt: return "LabMEMt";
    case metrics::MemoryLabel::LabMEMf: return "LabMEMf";
    case metrics::MemoryLabel::LabRAMt: return "LabRAMt";
    case metrics::MemoryLabel::LabRAM: return "LabRAM";
    case metrics::MemoryLabel::LabRAMf: return "LabRAMf";
    case metrics::MemoryLabel::LabSWAPt: return "LabSWAPt";
    case metrics::MemoryLabel::LabSWAP: return "LabSWAP";
    case metrics::MemoryLabel::LabSWAPf: return "LabSWAPf";
    }
    return "";
}
}  // namespace

void RamDef::SetGaugeMin(metrics::MemoryGauge g, std::int64_t value) { gauge(GaugeName(g)).SetMin(value); }
void RamDef::SetGaugeMax(metrics::MemoryGauge g, std::int64_t value) { gauge(GaugeName(g)).SetMax(value); }
void RamDef::SetGaugeValue(metrics::MemoryGauge g, std::int64_t value) { gauge(GaugeName(g)).SetValue(value); }
void RamDef::SetCaption(metrics::MemoryLabel l, const std::string& caption) { label(LabelName(l)).SetCaption(caption); }

}  // namespace optimizer
