#include "option_controls.h"

#include "ramdef.h"

namespace optimizer {

int FormOptionControls::CheckValue(const std::string& name) { return window_.check(name).Value(); }
bool FormOptionControls::SetCheckValue(const std::string& name, int value) {
    return window_.check(name).SetValue(value);
}
bool FormOptionControls::OptionValue(const std::string& name) { return window_.option(name).Value(); }
void FormOptionControls::SetOptionValue(const std::string& name, bool value) { window_.option(name).SetValue(value); }
int FormOptionControls::SliderValue(const std::string& name) { return window_.slider(name).Value(); }
void FormOptionControls::SetSliderValue(const std::string& name, int value) {
    window_.slider(name).SetValue(value);
}

}  // namespace optimizer
