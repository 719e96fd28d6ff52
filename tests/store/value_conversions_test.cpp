/*
 * Checks how text becomes a whole number or a truth value. ToWholeNumber gives an int64 or
 * nothing, and rounds a fraction that is exactly half to the even neighbour. ToTruthValue accepts
 * True or False in any case, or any number, which is false only when it is zero. Inputs hundreds
 * of digits long must neither overflow nor lose the digit that decides the result.
 */
#include "store/value_conversions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace store {
namespace {

// "2.5" is exactly half, so it goes to the even 2, "3.5" to 4 and "-2.5" to -2. A lone point with
// digits on one side still counts, but exponents and inner blanks give nothing.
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

// Read digit by digit: no length overflows or underflows, and a half is a half
// only when every later digit is zero.
TEST(ToWholeNumber, LongNumbersNeitherThrowNorLoseDigits) {
    const std::string zeros400(400, '0');
    // "2.5" followed by 400 zeros is still an exact half and gives 2, while one 1 after those
    // zeros makes it more than half and gives 3. Eighteen nines pass, and 10^18 gives nothing.
    const struct {
        std::string text;
        std::optional<std::int64_t> value;
    } cases[] = {
        {std::string(400, '9'), std::nullopt},
        {"-" + std::string(400, '9'), std::nullopt},
        {"0." + zeros400 + "1", 0},
        {"-0." + zeros400 + "1", 0},
        {"1." + zeros400, 1},
        {zeros400 + "42", 42},
        {"2.5" + zeros400, 2},
        {"2.5" + zeros400 + "1", 3},
        {"-2.5" + zeros400 + "1", -3},
        {"3.4999999999999999999999", 3},
        {"999999999999999999", 999999999999999999},
        {"-999999999999999999.4", -999999999999999999},
        {"1000000000000000000", std::nullopt},
        {"1e400", std::nullopt},
    };
    // Only the first 30 characters are printed, so the 400-digit cases keep their failure messages
    // short.
    for (const auto& c : cases) EXPECT_EQ(ToWholeNumber(c.text), c.value) << "\"" << c.text.substr(0, 30) << "\"";
}

// Only whether some digit is non-zero matters here, so 400 nines are true even though
// ToWholeNumber gives nothing for them.
TEST(ToTruthValue, ANumberOfAnyLengthIsZeroOrNot) {
    const std::string zeros400(400, '0');
    EXPECT_EQ(ToTruthValue(std::string(400, '9')), true);
    EXPECT_EQ(ToTruthValue("0." + zeros400 + "1"), true);
    EXPECT_EQ(ToTruthValue("-0." + zeros400), false);
    EXPECT_EQ(ToTruthValue(zeros400), false);
    EXPECT_EQ(ToTruthValue("1e-400"), std::nullopt);
}

// A word must be whole ("Tru" and "True1" fail). "0.4" is true because it is not zero, though as a
// whole number it rounds to 0.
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
