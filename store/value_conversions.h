#pragma once
// The conversions the option loaders apply to the texts they read. A text that
// does not convert leaves its control as it was. Neither conversion throws,
// whatever the text: the files are anyone's to edit.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace store {

// Whole numbers of more digits than this (10^18 and beyond) do not convert.
constexpr std::size_t kMostWholeDigits = 18;

// A decimal number with optional sign and surrounding blanks; a fraction is
// rounded to the nearest whole number, halves to the even one, however many
// digits it has.
std::optional<std::int64_t> ToWholeNumber(std::string_view text);

// "True" or "False" in any mix of case, or a decimal number as above of any
// length (zero is false, any other number true).
std::optional<bool> ToTruthValue(std::string_view text);

}  // namespace store
