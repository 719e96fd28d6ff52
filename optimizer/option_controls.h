#pragma once
// The optimizer window's controls as the option files see them: the files name
// each control in their rows, and the controls are bound to those names once,
// when this is made.
#include <map>
#include <string>

#include "optimizer/form_kit.h"
#include "store/option_files.h"

namespace optimizer {

class RamDef;

class FormOptionControls final : public store::OptionControls {
public:
    explicit FormOptionControls(RamDef& window);
    int CheckValue(const std::string& name) override;
    bool SetCheckValue(const std::string& name, int value) override;
    bool OptionValue(const std::string& name) override;
    void SetOptionValue(const std::string& name, bool value) override;
    int SliderValue(const std::string& name) override;
    void SetSliderValue(const std::string& name, int value) override;

private:
    template <class T>
    static T& Bound(const std::map<std::string, T*>& controls, const std::string& name);

    std::map<std::string, CheckBox*> checks_;
    std::map<std::string, OptionButton*> options_;
    std::map<std::string, Slider*> sliders_;
};

}  // namespace optimizer
