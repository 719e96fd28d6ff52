#pragma once
// The conversions the option loaders apply to the texts they read. A text that
// does not convert leaves its control as it was.
#include <cstdint>
#include <optional>
#include <string_view>

namespace store {

// A decimal number with optional sign and surrounding blanks; a fraction is
// rounded to the nearest whole number, halves to the even one.
std::optional<std::int64_t> ToWholeNumber(std::string_view text);

// "True" or "False" in any mix of case, or a number (zero is false, any other true).
std::optional<bool> ToTruthValue(std::string_view text);

}  // namespace store
