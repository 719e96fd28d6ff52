#pragma once
// Storing a floating-point result in an integer rounds to the nearest whole
// number with ties to the even neighbour, everywhere in the program; written
// out here so that it does not depend on the FPU's rounding mode.
#include <cmath>
#include <cstdint>

namespace win32 {

// `x` must lie within the range of a 64-bit integer: callers clamp first.
inline std::int64_t RoundHalfEven(double x) {
    const double lower = std::floor(x);
    const double diff = x - lower;
    std::int64_t result = static_cast<std::int64_t>(lower);
    if (diff > 0.5 || (diff == 0.5 && (result % 2 != 0))) ++result;
    return result;
}

}  // namespace win32
