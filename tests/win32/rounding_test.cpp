/*
 * Checks win32::RoundHalfEven against exact halves, near-halves, negatives and zero under each of
 * the four standard floating-point rounding modes.
 */
#include <gtest/gtest.h>

#include <cfenv>

#include "win32/rounding.h"

namespace {

struct Case {
    double x;
    std::int64_t rounded;
};

constexpr Case kCases[] = {
    {0.5, 0},   {1.5, 2},   {2.5, 2},    {3.5, 4},   {50.5, 50}, {51.5, 52},  {2.4999, 2},
    {2.5001, 3}, {-0.5, 0}, {-1.5, -2},  {-2.5, -2}, {-2.6, -3}, {1759.5, 1760}, {0.0, 0},
};

// The same answers whatever rounding mode the floating-point unit is in.
TEST(RoundHalfEven, TiesGoToTheEvenNeighbourInEveryRoundingMode) {
    // The loop only uses EXPECT, so it always reaches the restore, and later tests run under the
    // mode they started with.
    const int saved = std::fegetround();
    for (int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(mode);
        for (const auto& c : kCases) EXPECT_EQ(win32::RoundHalfEven(c.x), c.rounded) << c.x << " mode " << mode;
    }
    std::fesetround(saved);
}

}  // namespace
