/*
 * Saves and loads the values of form controls as key=value lines of an INI-style settings section.
 * Two tables pair each stored key with its control's name and the form its value takes.
 * FormatOptionFile asks OptionControls for every value and builds the file's text. LoadOptionFile
 * reads every key through ReadIniValue first, then assigns each one, calling `yield` after each
 * pass. A value that does not convert, or does not fit the control's type, leaves that control as
 * it was.
 */
#include "store/option_files.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "store/ini_file.h"
#include "store/value_conversions.h"
#include "win32/event.h"

namespace store {

// Each row gives the key in the file, the control's name and how its value is written and read.
const std::array<OptionKey, 12> kSettingsKeys = {{
    {"scheck1", "Check1", ValueForm::CheckBox},
    {"scheck2", "Check2", ValueForm::CheckBox},
    {"scheck3", "Check3", ValueForm::CheckBox},
    {"soption1", "Option1", ValueForm::Option},
    {"soption2", "Option2", ValueForm::Option},
    {"soption3", "Option3", ValueForm::Option},
    {"soption4", "Option4", ValueForm::Option},
    {"soption5", "Option5", ValueForm::Option},
    {"soption6", "Option6", ValueForm::Option},
    {"soption7", "Option7", ValueForm::Option},
    {"sslider1", "SliderRAM", ValueForm::Slider},
    {"sslider2", "SliderCPU", ValueForm::Slider},
}};

const std::array<OptionKey, 11> kBoostKeys = {{
    {"scheck4", "Check4", ValueForm::CheckBox},
    {"scheck5", "Check5", ValueForm::CheckBox},
    {"scheck6", "Check6", ValueForm::CheckBox},
    {"scheck7", "Check7", ValueForm::CheckBox},
    {"scheck8", "Check8", ValueForm::CheckBox},
    {"scheck9", "Check9", ValueForm::CheckBox},
    {"scheck10", "Check10", ValueForm::CheckBox},
    {"soptionC1", "OptionCache1", ValueForm::Option},
    {"soptionC2", "OptionCache2", ValueForm::Option},
    {"soptionC3", "OptionCache3", ValueForm::Option},
    {"soptionC4", "OptionCache4", ValueForm::Option},
}};

namespace {

// Check boxes and sliders are written in decimal, options as "True" or "False"; the final return
// is reached only for a form outside the three cases.
std::string ValueText(const OptionKey& key, OptionControls& controls) {
    switch (key.form) {
    case ValueForm::CheckBox: return std::to_string(controls.CheckValue(key.control));
    case ValueForm::Option: return controls.OptionValue(key.control) ? "True" : "False";
    case ValueForm::Slider: return std::to_string(controls.SliderValue(key.control));
    }
    return {};
}

// A whole number that fits the type the control's value has (16 bits for a
// check box, 32 for a slider); anything larger does not convert.
template <class T>
bool FitsIn(std::int64_t value) {
    // For example, 40000 fails for std::int16_t, whose largest value is 32767, so a check box read
    // with it keeps its old value.
    return value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max();
}

// Whenever the conversion gives no value, nothing is set. A missing key also comes through here,
// as the empty default that LoadOptionFile passes to ReadIniValue.
void Assign(const OptionKey& key, const std::string& text, OptionControls& controls) {
    switch (key.form) {
    case ValueForm::CheckBox:
        if (const auto value = ToWholeNumber(text); value && FitsIn<std::int16_t>(*value))
            controls.SetCheckValue(key.control, static_cast<int>(*value));
        break;
    case ValueForm::Option:
        if (const auto value = ToTruthValue(text)) controls.SetOptionValue(key.control, *value);
        break;
    case ValueForm::Slider:
        if (const auto value = ToWholeNumber(text); value && FitsIn<std::int32_t>(*value))
            controls.SetSliderValue(key.control, static_cast<int>(*value));
        break;
    }
}

}  // namespace

// Rows follow the table's order, each ending in CRLF, under one section header.
std::string FormatOptionFile(std::span<const OptionKey> keys, OptionControls& controls) {
    std::string bytes = "[settings]\r\n";
    for (const OptionKey& key : keys) {
        bytes += key.key;
        bytes += '=';
        bytes += ValueText(key, controls);
        bytes += "\r\n";
    }
    return bytes;
}

void LoadOptionFile(const std::string& path, std::span<const OptionKey> keys, OptionControls& controls,
                    const std::function<void()>& yield) {
    // Every key is read and assigned on its own: one that fails is reported
    // and skipped, and the others still count.
    std::vector<std::string> texts(keys.size());
    // Every key is read before any control changes, so a failure while assigning cannot affect
    // what the later reads return.
    for (size_t i = 0; i < keys.size(); ++i)
        win32::RunGuarded(std::string("reading the option ") + keys[i].key,
                          [&] { texts[i] = ReadIniValue(kSection, keys[i].key, "", path); });
    // `yield` runs only twice, once after all reads and once after all assignments, never once per
    // key.
    yield();
    for (size_t i = 0; i < keys.size(); ++i)
        win32::RunGuarded(std::string("setting the option ") + keys[i].key,
                          [&] { Assign(keys[i], texts[i], controls); });
    yield();
}

}  // namespace store
