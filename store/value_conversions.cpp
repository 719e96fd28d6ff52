#include "store/value_conversions.h"

#include <cctype>

namespace store {

namespace {

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Only the ASCII digits: a file may hold bytes that some code page calls digits.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A decimal number as written, digit by digit. The texts come from files
// anyone can edit, so nothing here goes through a floating-point conversion,
// which would overflow or underflow on a long enough number.
struct Decimal {
    bool negative = false;
    std::string_view whole;     // the digits before the point, leading zeros dropped
    std::string_view fraction;  // the digits after it
};

// Sign, digits, an optional point with more digits; at least one digit in all.
std::optional<Decimal> ParseDecimal(std::string_view text) {
    text = Trimmed(text);
    Decimal number;
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number.negative = text[i++] == '-';
    const size_t wholeStart = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    number.whole = text.substr(wholeStart, i - wholeStart);
    if (i < text.size() && text[i] == '.') {
        const size_t fractionStart = ++i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        number.fraction = text.substr(fractionStart, i - fractionStart);
    }
    if (i != text.size() || (number.whole.empty() && number.fraction.empty())) return std::nullopt;
    while (!number.whole.empty() && number.whole.front() == '0') number.whole.remove_prefix(1);
    return number;
}

bool AllZeros(std::string_view digits) { return digits.find_first_not_of('0') == std::string_view::npos; }

}  // namespace

std::optional<std::int64_t> ToWholeNumber(std::string_view text) {
    const std::optional<Decimal> number = ParseDecimal(text);
    // Beyond what any control could take: no conversion rather than a wrapped value.
    if (!number || number->whole.size() > kMostWholeDigits) return std::nullopt;
    std::int64_t magnitude = 0;
    for (const char digit : number->whole) magnitude = magnitude * 10 + (digit - '0');
    // Halves to the even neighbour; rounding the magnitude keeps that true for negative numbers too.
    const std::string_view fraction = number->fraction;
    if (!fraction.empty()) {
        const bool aboveHalf = fraction[0] > '5' || (fraction[0] == '5' && !AllZeros(fraction.substr(1)));
        const bool half = fraction[0] == '5' && AllZeros(fraction.substr(1));
        if (aboveHalf || (half && magnitude % 2 != 0)) ++magnitude;
    }
    return number->negative ? -magnitude : magnitude;
}

std::optional<bool> ToTruthValue(std::string_view text) {
    const std::string_view t = Trimmed(text);
    auto equalsIgnoringCase = [&](std::string_view word) {
        if (t.size() != word.size()) return false;
        for (size_t i = 0; i < t.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(t[i])) != word[i]) return false;
        return true;
    };
    if (equalsIgnoringCase("true")) return true;
    if (equalsIgnoringCase("false")) return false;
    if (const auto number = ParseDecimal(t)) return !AllZeros(number->whole) || !AllZeros(number->fraction);
    return std::nullopt;
}

}  // namespace store
