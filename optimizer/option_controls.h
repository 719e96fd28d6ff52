#pragma once
// The optimizer window's controls as the option files see them.
#include "option_files.h"

namespace optimizer {

class RamDef;

class FormOptionControls final : public store::OptionControls {
public:
    explicit FormOptionControls(RamDef& window) : window_(window) {}
    int CheckValue(const std::string& name) override;
    bool SetCheckValue(const std::string& name, int value) override;
    bool OptionValue(const std::string& name) override;
    void SetOptionValue(const std::string& name, bool value) override;
    int SliderValue(const std::string& name) override;
    void SetSliderValue(const std::string& name, int value) override;

private:
    RamDef& window_;
};

}  // namespace optimizer
