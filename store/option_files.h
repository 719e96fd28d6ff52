#pragma once
// The two option files, Settings.inf (the user's options) and Boost.inf (the
// tweak-pack states): their lines, and how controls become lines and lines
// become controls.
#include <array>
#include <functional>
#include <span>
#include <string>

namespace store {

constexpr const char* kSettingsFile = "Settings.inf";
constexpr const char* kBoostFile = "Boost.inf";
constexpr const char* kSection = "settings";

// How a control's value is written: check box "0"/"1"/"2", option button
// "True"/"False", slider its position.
enum class ValueForm { CheckBox, Option, Slider };

struct OptionKey {
    const char* key;
    const char* control;
    ValueForm form;
};

// The keys of each file in the order they are written, read and assigned.
extern const std::array<OptionKey, 12> kSettingsKeys;
extern const std::array<OptionKey, 11> kBoostKeys;

// The controls the files hold, by form name. Setting a value acts as the
// user's own change would: a control that changes runs its handler.
class OptionControls {
public:
    virtual ~OptionControls() = default;
    virtual int CheckValue(const std::string& name) = 0;
    // False when the check box does not take the value (only 0, 1 and 2).
    virtual bool SetCheckValue(const std::string& name, int value) = 0;
    virtual bool OptionValue(const std::string& name) = 0;
    // Selecting one clears the rest of its group; clearing leaves none selected.
    virtual void SetOptionValue(const std::string& name, bool value) = 0;
    virtual int SliderValue(const std::string& name) = 0;
    // Limited to the slider's range.
    virtual void SetSliderValue(const std::string& name, int value) = 0;
};

// The bytes of a file from the controls as they stand: the section line, then
// one "key=value" line per key, every line ended by CR LF.
std::string FormatOptionFile(std::span<const OptionKey> keys, OptionControls& controls);

// Reads every key of the file at `path` first, lets `yield` run, assigns the
// values in order and lets `yield` run again. A value that does not convert,
// or that its control does not take, leaves the control as it was.
void LoadOptionFile(const std::string& path, std::span<const OptionKey> keys, OptionControls& controls,
                    const std::function<void()>& yield);

}  // namespace store
