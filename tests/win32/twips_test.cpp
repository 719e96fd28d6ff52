#include <gtest/gtest.h>

#include "win32/twips.h"

namespace {

// Form units that do not divide into whole pixels, at the usual scalings.
TEST(TwipsToPixels, RoundsToTheNearestPixelAHalfAwayFromZero) {
    const struct {
        int twips, dpi, pixels;
    } cases[] = {
        {1335, 96, 89},    // exact: 15 twips a pixel
        {350, 96, 23},     // 23.33
        {8, 96, 1},        // 0.53
        {7, 96, 0},        // 0.47
        {1335, 120, 111},  // 111.25
        {4215, 120, 351},  // 351.25
        {1590, 120, 133},  // 132.5
        {1920, 120, 160},  // exact
        {1335, 144, 134},  // 133.5
        {195, 144, 20},    // 19.5
        {5775, 144, 578},  // 577.5
        {1335, 168, 156},  // 155.75
        {0, 144, 0},
        {-1335, 144, -134},  // -133.5
        {-8, 96, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(win32::TwipsToPixels(c.twips, c.dpi), c.pixels) << c.twips << " twips at " << c.dpi << " DPI";
}

}  // namespace
