// The optimizer window's custom controls: skinned buttons, bar gauges and
// graph meters, each created from the settings its form stores.
#include <map>
#include <memory>

#include "controls/my_button.h"
#include "controls/prog_bar.h"
#include "controls/x_graph_meter.h"
#include "optimizer/button_settings.h"
#include "optimizer/ramdef.h"
#include "optimizer/ramdef_custom.h"

namespace optimizer {


RamDef::~RamDef() {
    // Every child window goes while the objects behind them still exist.
    if (hwnd()) DestroyWindow(hwnd());
}

namespace {

// The three gauges of the RAM panel store only these.
controls::PropertyBag GaugeSettings() {
    controls::PropertyBag bag;
    // Green ground, red bar, no border; Rgb takes red, green, blue in that order.
    bag.Write("BackColor", std::int64_t{Rgb(0, 255, 0)});
    bag.Write("BarColor", std::int64_t{Rgb(255, 0, 0)});
    bag.Write("BorderStyle", std::int64_t{0});
    return bag;
}

// The graphs: flat, on a dark ground, bars in the colour the tick chooses.
controls::PropertyBag GraphSettings() {
    controls::PropertyBag bag;
    // Black ground with green bars; Max of 100 is the top of the graph's scale.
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
    // Created on the first custom control; it holds the button, gauge and graph maps that the
    // Named specialisations search.
    if (!custom_) custom_ = std::make_unique<Custom>();
    // Right and bottom convert the summed twips, so rounding applies once to each edge instead of
    // adding separately rounded sizes.
    const RECT bounds{Px(layout.left), Px(layout.top), Px(layout.left + layout.width), Px(layout.top + layout.height)};
    ControlEntry entry{.name = layout.name, .kind = layout.kind};
    HWND window = nullptr;
    switch (layout.kind) {
    case Kind::Button: {
        // Resolves only the skin holder's own name, and only while it holds a picture; any other
        // name yields nullopt.
        auto finder = [this](std::string_view name) -> std::optional<controls::NamedControl> {
            if (name != skinHolder_.name() || !skinHolder_.Picture()) return std::nullopt;
            return controls::NamedControl{skinHolder_.name(), true, skinHolder_.Picture()};
        };
        // The default skin is placed before the button is built, so the finder has a picture to
        // return.
        if (!skinHolder_.Picture()) skinHolder_.SetPicture(controls::DefaultSkinPicture());
        auto button = std::make_unique<controls::MyButton>(parent.hwnd(), bounds, ButtonSettings(layout), finder,
                                                           NextId(), layout.visible);
        button->SetText(layout.caption);
        button->SetToolTipText(layout.tooltip);
        button->SetMousePointer(controls::kPointerCustom);
        button->SetMouseIcon(controls::HandCursorPicture());
        // Named after the control, for example MyFastDef gives MyFastDef_Click.
        button->Click.SetName(layout.name + "_Click");
        entry.button = button.get();
        window = button->hwnd();
        custom_->buttons[layout.name] = std::move(button);
        break;
    }
    case Kind::Gauge: {
        auto gauge = std::make_unique<controls::ProgBar>(parent.hwnd(), bounds, GaugeSettings(), NextId());
        gauge->Click.SetName(layout.name + "_Click");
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
        // Adds WS_CLIPSIBLINGS, as CreateStandard gives standard controls, so a custom control's
        // paint stays out of overlapping siblings.
        SetWindowLongA(window, GWL_STYLE, GetWindowLongA(window, GWL_STYLE) | WS_CLIPSIBLINGS);
        // Hides any custom control the layout marks invisible.
        if (!layout.visible) ShowWindow(window, SW_HIDE);
    }
    // Recorded the same way CreateControl records standard controls, so walks and name lookups
    // cover both.
    byName_[layout.name] = order_.size();
    order_.push_back(entry);
}

namespace {
template <class T>
T& FindCustom(std::map<std::string, std::unique_ptr<T>, std::less<>>& controls, std::string_view name, const char* kind) {
    // Throws std::logic_error naming the kind, for example "the optimizer window has no gauge
    // PB9".
    auto it = controls.find(name);
    if (it == controls.end())
        throw std::logic_error("the optimizer window has no " + std::string(kind) + " " + std::string(name));
    return *it->second;
}
}  // namespace

template <>
controls::MyButton& RamDef::Named<controls::MyButton>(std::string_view name) {
    return FindCustom(custom_->buttons, name, "skinned button");
}
template <>
controls::ProgBar& RamDef::Named<controls::ProgBar>(std::string_view name) {
    return FindCustom(custom_->gauges, name, "gauge");
}
template <>
controls::XGraphMeter& RamDef::Named<controls::XGraphMeter>(std::string_view name) {
    return FindCustom(custom_->graphs, name, "graph");
}

HWND RamDef::ControlWindow(std::string_view name) const {
    // Panels are searched first, so a panel name takes precedence over a control with the same
    // name.
    for (const auto& p : panels_)
        if (p->name() == name) return p->hwnd();
    auto it = byName_.find(name);
    if (it == byName_.end()) return nullptr;
    const ControlEntry& e = order_[it->second];
    // Returns the window of whichever object the entry holds; an entry with none gives null.
    if (e.standard) return e.standard->hwnd();
    if (e.button) return e.button->hwnd();
    if (e.gauge) return e.gauge->hwnd();
    if (e.graph) return e.graph->hwnd();
    if (e.frame) return e.frame->hwnd();
    return nullptr;
}

void RamDef::SetGaugeMin(metrics::MemoryGauge g, std::int64_t value) {
    (g == metrics::MemoryGauge::PB2 ? PB2 : PB3).SetMin(value);
}
void RamDef::SetGaugeMax(metrics::MemoryGauge g, std::int64_t value) {
    (g == metrics::MemoryGauge::PB2 ? PB2 : PB3).SetMax(value);
}
void RamDef::SetGaugeValue(metrics::MemoryGauge g, std::int64_t value) {
    (g == metrics::MemoryGauge::PB2 ? PB2 : PB3).SetValue(value);
}

void RamDef::SetCaption(metrics::MemoryLabel l, const std::string& caption) {
    Label* label = nullptr;
    // A label value the switch does not list leaves label null, and the caption is dropped.
    switch (l) {
    case metrics::MemoryLabel::LabMEMt: label = &LabMEMt; break;
    case metrics::MemoryLabel::LabMEMf: label = &LabMEMf; break;
    case metrics::MemoryLabel::LabRAMt: label = &LabRAMt; break;
    case metrics::MemoryLabel::LabRAM: label = &LabRAM; break;
    case metrics::MemoryLabel::LabRAMf: label = &LabRAMf; break;
    case metrics::MemoryLabel::LabSWAPt: label = &LabSWAPt; break;
    case metrics::MemoryLabel::LabSWAP: label = &LabSWAP; break;
    case metrics::MemoryLabel::LabSWAPf: label = &LabSWAPf; break;
    }
    if (label) label->SetCaption(caption);
}

}  // namespace optimizer
