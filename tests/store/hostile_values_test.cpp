// Hostile values in the option files, each put in turn under every key of
// Settings.inf and Boost.inf between keys that hold good values. The loader
// never stops early: every other key still reaches its control, and the
// hostile key's control gets what the conversions make of the value, or
// nothing at all.
#include "store/option_files.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/support/temp_folder.h"

namespace store {
namespace {

// Controls that take what the panel's controls take: a check box only 0, 1
// and 2. Every value a control took is kept as text, the last one counts.
class RecordingControls final : public OptionControls {
public:
    std::map<std::string, std::string> taken;

    int CheckValue(const std::string&) override { return 0; }
    bool SetCheckValue(const std::string& name, int value) override {
        if (value < 0 || value > 2) return false;
        taken[name] = std::to_string(value);
        return true;
    }
    bool OptionValue(const std::string&) override { return false; }
    void SetOptionValue(const std::string& name, bool value) override { taken[name] = value ? "True" : "False"; }
    int SliderValue(const std::string&) override { return 0; }
    void SetSliderValue(const std::string& name, int value) override { taken[name] = std::to_string(value); }
};

// What each kind of control ends with for one hostile value; nullptr: the
// control is left alone.
struct Hostile {
    const char* name;
    std::string text;
    const char* check;
    const char* option;
    const char* slider;
};

std::string Repeated(char c, size_t n) { return std::string(n, c); }

// Written as a test would type them: what a careless editor, a broken disk or
// a malicious hand puts in a file.
const Hostile kHostile[] = {
    {"empty", "", nullptr, nullptr, nullptr},
    {"blanks only", "   \t  ", nullptr, nullptr, nullptr},
    {"blanks inside", "1 2", nullptr, nullptr, nullptr},
    {"400 digits", Repeated('9', 400), nullptr, "True", nullptr},
    {"400 digits negative", "-" + Repeated('7', 400), nullptr, "True", nullptr},
    {"fraction with 400 zeros then 1", "0." + Repeated('0', 400) + "1", "0", "True", "0"},
    {"fraction of 400 zeros", "0." + Repeated('0', 400), "0", "False", "0"},
    {"one with 400 zeros after the point", "1." + Repeated('0', 400), "1", "True", "1"},
    {"400 leading zeros", Repeated('0', 400) + "2", "2", "True", "2"},
    {"20 digits", "99999999999999999999", nullptr, "True", nullptr},
    {"largest 32-bit", "2147483647", nullptr, "True", "2147483647"},
    {"beyond 32 bits", "2147483648", nullptr, "True", nullptr},
    {"smallest 32-bit", "-2147483648", nullptr, "True", "-2147483648"},
    {"beyond 16 bits", "65537", nullptr, "True", "65537"},
    {"exponent overflowing", "1e400", nullptr, nullptr, nullptr},
    {"exponent underflowing", "1E-400", nullptr, nullptr, nullptr},
    {"small exponent", "1e2", nullptr, nullptr, nullptr},
    {"infinity", "Infinity", nullptr, nullptr, nullptr},
    {"inf", "-inf", nullptr, nullptr, nullptr},
    {"not a number", "NaN", nullptr, nullptr, nullptr},
    {"hexadecimal", "0x1", nullptr, nullptr, nullptr},
    {"decimal comma", "1,5", nullptr, nullptr, nullptr},
    {"plus", "+1", "1", "True", "1"},
    {"minus", "-1", nullptr, "True", "-1"},
    {"minus zero", "-0", "0", "False", "0"},
    {"two signs", "--1", nullptr, nullptr, nullptr},
    {"mixed signs", "+-1", nullptr, nullptr, nullptr},
    {"sign alone", "-", nullptr, nullptr, nullptr},
    {"blank after the sign", "- 1", nullptr, nullptr, nullptr},
    {"point alone", ".", nullptr, nullptr, nullptr},
    {"half rounds to even", "2.5", "2", "True", "2"},
    {"negative below a half", "-0.4", "0", "True", "0"},
    {"NUL inside a number", std::string("1\0" "2", 3), "1", "True", "1"},
    {"NUL first", std::string("\0" "1", 2), nullptr, nullptr, nullptr},
    {"1023 characters", Repeated('0', 1022) + "1", "1", "True", "1"},
    {"1023 nines", Repeated('9', 1023), nullptr, "True", nullptr},
    // Only the first 1023 characters are read: the 1 lies beyond them.
    {"1500 characters", Repeated('0', 1500) + "1", "0", "False", "0"},
    {"5000 letters", Repeated('x', 5000), nullptr, nullptr, nullptr},
    {"full-width digit", "\xEF\xBC\x91", nullptr, nullptr, nullptr},
    {"superscript one", "\xB9", nullptr, nullptr, nullptr},
    {"word with a number", "True1", nullptr, nullptr, nullptr},
    {"control characters", "\x01\x02\x7F", nullptr, nullptr, nullptr},
};

// A good value of each key, different from its neighbours' so that a value
// given to the wrong control shows.
std::string GoodValue(const OptionKey& key, size_t index) {
    switch (key.form) {
    case ValueForm::CheckBox: return std::to_string(index % 3);
    case ValueForm::Option: return index % 2 ? "True" : "False";
    case ValueForm::Slider: return std::to_string(20 + index);
    }
    return {};
}

const char* Expected(const Hostile& h, ValueForm form) {
    switch (form) {
    case ValueForm::CheckBox: return h.check;
    case ValueForm::Option: return h.option;
    case ValueForm::Slider: return h.slider;
    }
    return nullptr;
}

std::string Shown(const std::string& text) {
    std::string shown;
    for (const char c : text.substr(0, 24)) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F) {
            shown += c;
        } else {
            char hex[8];
            snprintf(hex, sizeof hex, "\\x%02X", u);
            shown += hex;
        }
    }
    if (text.size() > 24) shown += "... (" + std::to_string(text.size()) + " characters)";
    return shown;
}

void EveryKeyTakesEveryHostileValue(const char* fileName, std::span<const OptionKey> keys) {
    testsupport::TempFolder folder("Korvane Hostile");
    for (size_t hostileKey = 0; hostileKey < keys.size(); ++hostileKey) {
        for (const Hostile& h : kHostile) {
            SCOPED_TRACE(std::string(keys[hostileKey].key) + "=" + Shown(h.text) + " (" + h.name + ")");
            std::string bytes = "[settings]\r\n";
            for (size_t i = 0; i < keys.size(); ++i)
                bytes += std::string(keys[i].key) + "=" + (i == hostileKey ? h.text : GoodValue(keys[i], i)) + "\r\n";
            const std::string path = folder.Write(fileName, bytes);

            RecordingControls controls;
            int yields = 0;
            ASSERT_NO_THROW(LoadOptionFile(path, keys, controls, [&] { ++yields; }));
            EXPECT_EQ(yields, 2);
            for (size_t i = 0; i < keys.size(); ++i) {
                const auto taken = controls.taken.find(keys[i].control);
                const std::string got = taken == controls.taken.end() ? "<left alone>" : taken->second;
                if (i != hostileKey) {
                    EXPECT_EQ(got, GoodValue(keys[i], i)) << keys[i].control << ", a key beside the hostile one";
                } else {
                    const char* expected = Expected(h, keys[i].form);
                    EXPECT_EQ(got, expected ? expected : "<left alone>") << keys[i].control;
                }
            }
        }
    }
}

TEST(HostileOptionValues, EverySettingsKeyAffectsOnlyItsOwnControl) {
    EveryKeyTakesEveryHostileValue(kSettingsFile, kSettingsKeys);
}

TEST(HostileOptionValues, EveryBoostKeyAffectsOnlyItsOwnControl) {
    EveryKeyTakesEveryHostileValue(kBoostFile, kBoostKeys);
}

}  // namespace
}  // namespace store
