#include "value_conversions.h"

#include <gtest/gtest.h>

#include <optional>

namespace store {
namespace {

TEST(ToWholeNumber, DecimalNumbersWithSignBlanksAndFractionsHalvesToEven) {
    const struct {
        const char* text;
        std::optional<std::int64_t> value;
    } cases[] = {
        {"0", 0},      {"1", 1},        {"60", 60},       {"  75  ", 75},  {"\t5", 5},    {"+7", 7},
        {"-3", -3},    {"2.5", 2},      {"3.5", 4},       {"-2.5", -2},    {"62.4", 62},  {"62.6", 63},
        {".5", 0},     {"5.", 5},       {"007", 7},       {"", std::nullopt}, {"   ", std::nullopt},
        {"yes", std::nullopt}, {"7x", std::nullopt}, {"1 2", std::nullopt}, {"-", std::nullopt},
        {"1.2.3", std::nullopt}, {"1e2", std::nullopt}, {"99999999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ToWholeNumber(c.text), c.value) << "\"" << c.text << "\"";
}

TEST(ToTruthValue, WordsInAnyCaseOrNumbers) {
    const struct {
        const char* text;
        std::optional<bool> value;
    } cases[] = {
        {"True", true},   {"False", false}, {"TRUE", true},  {"fAlSe", false}, {" True ", true},
        {"1", true},      {"0", false},     {"-1", true},    {"0.4", true},    {"0.0", false},
        {"Y", std::nullopt}, {"yes", std::nullopt}, {"", std::nullopt}, {"Tru", std::nullopt},
        {"True1", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ToTruthValue(c.text), c.value) << "\"" << c.text << "\"";
}

}  // namespace
}  // namespace store
