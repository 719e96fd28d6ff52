#include "value_conversions.h"

#include <cctype>
#include <cmath>
#include <string>

#include "rounding.h"

namespace store {

namespace {

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Sign, digits, an optional point with more digits; at least one digit in all.
std::optional<double> DecimalNumber(std::string_view text) {
    text = Trimmed(text);
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c))) ++digits;
        else if (c == '.' && !point) point = true;
        else return std::nullopt;
    }
    if (digits == 0) return std::nullopt;
    return std::stod(std::string(text));
}

}  // namespace

std::optional<std::int64_t> ToWholeNumber(std::string_view text) {
    const std::optional<double> number = DecimalNumber(text);
    // Beyond what any control could take: no conversion rather than a wrapped value.
    if (!number || !std::isfinite(*number) || std::fabs(*number) > 9.0e18) return std::nullopt;
    return win32::RoundHalfEven(*number);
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
    if (const auto number = DecimalNumber(t)) return *number != 0.0;
    return std::nullopt;
}

}  // namespace store
