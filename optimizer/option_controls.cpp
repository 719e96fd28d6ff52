/*
 * Binds the window's check boxes, option buttons and sliders to their names once, at construction,
 * and then answers the option files' reads and writes by looking the name up. A name that no
 * control of the right kind has throws std::logic_error rather than reading or writing anything.
 */
#include "optimizer/option_controls.h"

#include <stdexcept>

#include "optimizer/ramdef.h"

namespace optimizer {

FormOptionControls::FormOptionControls(RamDef& window) {
    for (const ControlEntry& entry : window.ControlsInOrder()) {
        // The dynamic_cast picks the map; an entry of any other kind is skipped. A name seen twice
        // keeps the later control, since operator[] overwrites.
        if (auto* box = dynamic_cast<CheckBox*>(entry.standard)) checks_[entry.name] = box;
        else if (auto* option = dynamic_cast<OptionButton*>(entry.standard)) options_[entry.name] = option;
        else if (auto* slider = dynamic_cast<Slider*>(entry.standard)) sliders_[entry.name] = slider;
    }
}

template <class T>
T& FormOptionControls::Bound(const std::map<std::string, T*>& controls, const std::string& name) {
    // find rather than operator[], so a lookup never adds an empty entry to the map.
    auto it = controls.find(name);
    if (it == controls.end()) throw std::logic_error("an option file names no control of the window: " + name);
    return *it->second;
}

int FormOptionControls::CheckValue(const std::string& name) { return Bound(checks_, name).Value(); }
bool FormOptionControls::SetCheckValue(const std::string& name, int value) {
    // Passes on whatever the check box's SetValue reports.
    return Bound(checks_, name).SetValue(value);
}
bool FormOptionControls::OptionValue(const std::string& name) { return Bound(options_, name).Value(); }
void FormOptionControls::SetOptionValue(const std::string& name, bool value) { Bound(options_, name).SetValue(value); }
int FormOptionControls::SliderValue(const std::string& name) { return Bound(sliders_, name).Value(); }
void FormOptionControls::SetSliderValue(const std::string& name, int value) { Bound(sliders_, name).SetValue(value); }

}  // namespace optimizer
