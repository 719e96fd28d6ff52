/*
 * Checks the gauge control through its setters, the pixels it paints, its click signal and its
 * saved settings. Each test builds a ProgBar on a hidden parent window and drives it with setters
 * or a loaded PropertyBag. It then reads the result back through the getters, or through
 * ClientPixels, which captures the gauge's inner area. The parameterised suites trace the range
 * rules, meaning how Min, Max and Value clamp one another, and how a fraction of the range becomes
 * a bar length in whole pixels. The persistence tests check two things: only settings that differ
 * from the defaults are written, and loading applies the same rules as the setters.
 */
#include "controls/prog_bar.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/controls/display/display_fixture.h"

using controls::ProgBar;
using controls::PropertyBag;
using namespace displaytest;

namespace {

// Both are 64-bit values, so 16 * kGiB, which is beyond 32 bits, stays exact.
constexpr std::int64_t kMiB = 1024 * 1024;
constexpr std::int64_t kGiB = 1024 * kMiB;

// The RAM panel's gauges: green background, red bar, no border.
PropertyBag RamPanelBag() {
    PropertyBag bag;
    bag.Write("BackColor", std::int64_t{65280});
    bag.Write("BarColor", std::int64_t{255});
    bag.Write("BorderStyle", std::int64_t{0});
    return bag;
}

// The parent is declared before the gauge, so its window exists when the gauge is built and
// outlives it.
class ProgBarTest : public ::testing::Test {
protected:
    ParentWindow parent;
    // The gauge starts with the default range, Min 0 and Max 100, and Value 50.
    ProgBar bar{parent.get(), Bounds(0, 0, 200, 20), RamPanelBag()};
};

// ---- setting rules ----

struct ClampCase {
    const char* name;
    std::function<void(ProgBar&)> act;  // runs on a gauge with Min 0, Max 100, Value 50
    std::int64_t max, min, value;
};

// gtest uses this to print the case name, not raw bytes.
void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.name; }

class ProgBarClamping : public ProgBarTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(ProgBarClamping, KeepsTheRangeInvariants) {
    const ClampCase& c = GetParam();
    c.act(bar);
    EXPECT_EQ(bar.Max(), c.max);
    EXPECT_EQ(bar.Min(), c.min);
    EXPECT_EQ(bar.Value(), c.value);
}

// Worked cases. With Min 20, Max 10 becomes 21 and pulls Value from 50 down to 21. Min 100 is held
// at 99, which pulls Value up to 99.
INSTANTIATE_TEST_SUITE_P(
    SettingRules, ProgBarClamping,
    ::testing::Values(
        ClampCase{"MaxZeroIsOne", [](ProgBar& b) { b.SetMax(0); }, 1, 0, 1},
        ClampCase{"MaxNegativeIsOne", [](ProgBar& b) { b.SetMax(-40); }, 1, 0, 1},
        ClampCase{"MaxZeroAboveMinIsMinPlusOne",
                  [](ProgBar& b) {
                      b.SetMin(20);
                      b.SetMax(0);
                  },
                  21, 20, 21},
        ClampCase{"MaxBelowMinIsMinPlusOne",
                  [](ProgBar& b) {
                      b.SetMin(20);
                      b.SetMax(10);
                  },
                  21, 20, 21},
        ClampCase{"MinAtMaxIsMaxMinusOne", [](ProgBar& b) { b.SetMin(100); }, 100, 99, 99},
        ClampCase{"MinNegativeIsZero", [](ProgBar& b) { b.SetMin(-5); }, 100, 0, 50},
        ClampCase{"ValueAboveMaxIsMax", [](ProgBar& b) { b.SetValue(150); }, 100, 0, 100},
        ClampCase{"ValueBelowMinIsMin", [](ProgBar& b) { b.SetValue(-3); }, 100, 0, 0},
        ClampCase{"LowerMaxPullsValueDown", [](ProgBar& b) { b.SetMax(30); }, 30, 0, 30},
        ClampCase{"RaisedMinPullsValueUp", [](ProgBar& b) { b.SetMin(70); }, 100, 70, 70},
        ClampCase{"ValueIsNotClampedAgainstAnOldMax",
                  [](ProgBar& b) {  // the memory readout's order: Min, then Max, then Value
                      b.SetMin(0);
                      b.SetMax(16 * kGiB);
                      b.SetValue(12 * kGiB);
                  },
                  16 * kGiB, 0, 12 * kGiB},
        ClampCase{"ValueSetBeforeMaxIsClampedAgainstTheOldMax",
                  [](ProgBar& b) {
                      b.SetValue(12 * kGiB);
                      b.SetMax(16 * kGiB);
                  },
                  16 * kGiB, 0, 100}),
    [](const auto& info) { return std::string(info.param.name); });

// Any positive style is stored as 1, and any negative style as 0.
TEST_F(ProgBarTest, BorderStyleIsZeroOrOne) {
    const struct {
        int set, stored;
    } cases[] = {{7, 1}, {-2, 0}, {1, 1}, {0, 0}};
    for (const auto& c : cases) {
        bar.SetBorderStyle(c.set);
        EXPECT_EQ(bar.BorderStyle(), c.stored) << "set " << c.set;
    }
}

TEST_F(ProgBarTest, ValuePulledByARangeRuleIsNotifiedBeforeTheRange) {
    std::vector<std::string> names;
    bar.PropertyChanged = [&](std::string_view name) { names.emplace_back(name); };
    // The notifications are read in order: SetMax(30) reports Value, then Max. SetValue reports
    // Value. SetMin(35) is held at Max - 1 = 29 and reports Value, then Min.
    bar.SetMax(30);  // pulls Value from 50 down to 30
    bar.SetValue(10);
    bar.SetMin(35);  // held at 29, which pulls Value up to 29
    bar.SetBackColor(kWhite);
    bar.SetBarColor(kBlue);
    bar.SetVertical(true);
    bar.SetBorderStyle(1);
    EXPECT_EQ(names, (std::vector<std::string>{"Value", "Max", "Value", "Value", "Min", "BackColor", "BarColor", "Vertical",
                                               "BorderStyle"}));
}

// ---- painting ----

TEST_F(ProgBarTest, FlatGaugeDrawsOverItsWholeSize) {
    ClientPixels shown(bar.hwnd());
    EXPECT_EQ(shown.width(), 200);
    EXPECT_EQ(shown.height(), 20);
    // A border takes one pixel on each side, so 200 x 20 leaves 198 x 18 inside.
    bar.SetBorderStyle(1);
    ClientPixels bordered(bar.hwnd());
    EXPECT_EQ(bordered.width(), 198);
    EXPECT_EQ(bordered.height(), 18);
}

struct FillCase {
    const char* name;
    std::int64_t min, max, value;
    int barPixels;  // of the 200-pixel width
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class ProgBarHorizontal : public ProgBarTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ProgBarHorizontal, BarCoversTheValuesShareOfTheWidthFromTheLeft) {
    const FillCase& c = GetParam();
    bar.SetMin(0);
    bar.SetMax(c.max);
    // Max is set before Min so that a Min such as 100 is not held below the old Max of 100 on its
    // way in.
    bar.SetMin(c.min);
    bar.SetValue(c.value);
    ClientPixels shown(bar.hwnd());
    // These are the top, middle and bottom rows. Every pixel past the bar must show the
    // background.
    for (int y : {0, 10, 19}) {
        EXPECT_EQ(shown.RunFromLeft(y, kRed), c.barPixels) << "row " << y;
        for (int x = c.barPixels; x < shown.width(); ++x) ASSERT_EQ(shown.At(x, y), kGreen) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, ProgBarHorizontal,
    ::testing::Values(FillCase{"MemoryInBytes", 0, 512 * kMiB, 320 * kMiB, 125},  // 62.5 %
                      FillCase{"BeyondTwoGiB", 0, 16 * kGiB, 12 * kGiB, 150},
                      FillCase{"Percent", 0, 100, 37, 74},
                      FillCase{"AtMinNoBar", 0, 100, 0, 0},
                      FillCase{"AtMaxFull", 0, 100, 100, 200},
                      FillCase{"OffsetRange", 100, 300, 150, 50},
                      // 2^24 + 1 is held as 2^24 in single precision: the full value still fills no more than the width
                      FillCase{"RangeBeyondSinglePrecision", 0, (1 << 24) + 1, (1 << 24) + 1, 200}),
    [](const auto& info) { return std::string(info.param.name); });

// Fills that do not come out in whole pixels: the bar's length is the nearest
// whole pixel, a half going to the even neighbour.
struct RoundingCase {
    const char* name;
    bool vertical;
    int length;  // of the inner area along the bar, pixels
    std::int64_t max, value;
    int barPixels;
};

void PrintTo(const RoundingCase& c, std::ostream* os) { *os << c.name; }

// This suite has no fixture, because each case builds a gauge of its own length and direction.
class ProgBarRounding : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(ProgBarRounding, BarLengthIsTheNearestWholePixel) {
    const RoundingCase& c = GetParam();
    ParentWindow parent;
    PropertyBag bag = RamPanelBag();
    bag.Write("Vertical", c.vertical);
    // The gauge is 12 pixels across its bar, so 0 and 11 are its two edge rows or columns.
    ProgBar bar(parent.get(), c.vertical ? Bounds(0, 0, 12, c.length) : Bounds(0, 0, c.length, 12), bag);
    bar.SetMax(c.max);
    bar.SetValue(c.value);
    ClientPixels shown(bar.hwnd());
    for (int across : {0, 11}) {
        if (c.vertical) {
            EXPECT_EQ(shown.RunFromBottom(across, kRed), c.barPixels) << "column " << across;
            // The far end of the gauge must still be background, so the fill is not full.
            EXPECT_EQ(shown.At(across, 0), kGreen);
        } else {
            EXPECT_EQ(shown.RunFromLeft(across, kRed), c.barPixels) << "row " << across;
            EXPECT_EQ(shown.At(c.length - 1, across), kGreen);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fractions, ProgBarRounding,
    ::testing::Values(RoundingCase{"OneThirdOf200", false, 200, 3, 1, 67},       // 66.67
                      RoundingCase{"TwoThirdsOf200", false, 200, 3, 2, 133},     // 133.33
                      RoundingCase{"HalfOf5GoesDownToEven", false, 5, 2, 1, 2},  // 2.5
                      RoundingCase{"HalfOf7GoesUpToEven", false, 7, 2, 1, 4},    // 3.5
                      RoundingCase{"ThreeQuartersOf10", false, 10, 4, 3, 8},     // 7.5
                      RoundingCase{"QuarterOf10", false, 10, 4, 1, 2},           // 2.5
                      // PB2 on the panel (281 pixels): 320 MiB in use of 511.5 MiB is 175.80 pixels
                      RoundingCase{"RamInBytes", false, 281, 511 * kMiB + kMiB / 2, 320 * kMiB, 176},
                      RoundingCase{"VerticalOneThirdOf80", true, 80, 3, 1, 27}),  // 26.67
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProgBarVertical, BarGrowsFromTheBottom) {
    ParentWindow parent;
    PropertyBag bag = RamPanelBag();
    bag.Write("Vertical", true);
    ProgBar bar(parent.get(), Bounds(0, 0, 16, 80), bag);
    // 25 of 100 on an 80-pixel height is 20 pixels from the bottom. Rows 0 to 59 stay background.
    bar.SetValue(25);
    ClientPixels shown(bar.hwnd());
    for (int x : {0, 8, 15}) {
        EXPECT_EQ(shown.RunFromBottom(x, kRed), 20) << "column " << x;
        for (int y = 0; y < 60; ++y) ASSERT_EQ(shown.At(x, y), kGreen) << x << "," << y;
    }
    bar.SetValue(0);
    // At Value 0 the whole 80-pixel column is background.
    EXPECT_EQ(ClientPixels(bar.hwnd()).RunFromBottom(0, kGreen), 80);
}

TEST(ProgBarColours, SystemColourReferencesDrawInTheSystemsColours) {
    ParentWindow parent;
    // Default colours are the system references 0x8000000F and 0x8000000D. Value 50 puts x = 10
    // inside the bar and x = 90 past it.
    ProgBar bar(parent.get(), Bounds(0, 0, 100, 20));  // button face and highlight, value 50 of 100
    ClientPixels shown(bar.hwnd());
    EXPECT_EQ(shown.At(10, 5), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(shown.At(90, 5), GetSysColor(COLOR_BTNFACE));
}

TEST_F(ProgBarTest, ColourChangesRepaintTheWholeGauge) {
    bar.SetValue(50);
    bar.SetBackColor(kWhite);
    bar.SetBarColor(kBlue);
    ClientPixels shown(bar.hwnd());
    // Value 50 of 100 on the 200-pixel width is 100 blue pixels.
    EXPECT_EQ(shown.RunFromLeft(5, kBlue), 100);
    EXPECT_EQ(shown.At(150, 5), kWhite);
}

// ---- click ----

TEST_F(ProgBarTest, PressAndReleaseOverTheGaugeIsOneClick) {
    // A click counts only when a press is followed by a release inside the gauge. A lone release,
    // or a release at x = 300 beyond the 200-pixel width, does not count.
    int clicks = 0;
    auto click = bar.Click.Connect([&] { ++clicks; });
    SendMessageA(bar.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 5));
    SendMessageA(bar.hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(12, 6));
    EXPECT_EQ(clicks, 1);
    SendMessageA(bar.hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(12, 6));  // no press before it
    EXPECT_EQ(clicks, 1);
    SendMessageA(bar.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 5));
    SendMessageA(bar.hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(300, 5));  // released elsewhere
    EXPECT_EQ(clicks, 1);
}

// ---- persisted settings ----

std::vector<std::string> Names(const PropertyBag& bag) {
    std::vector<std::string> names;
    // Names are kept in the bag's entry order, which the tests below compare.
    for (const auto& [name, value] : bag.Entries()) names.push_back(name);
    return names;
}

// Every setting is at its default, so writing leaves the bag empty.
TEST(ProgBarProperties, NewGaugeHasTheDefaultsAndWritesNothing) {
    ParentWindow parent;
    ProgBar bar(parent.get(), Bounds(0, 0, 100, 20));
    EXPECT_EQ(bar.BackColor(), 0x8000000Fu);
    EXPECT_EQ(bar.BarColor(), 0x8000000Du);
    EXPECT_FALSE(bar.Vertical());
    EXPECT_EQ(bar.Max(), 100);
    EXPECT_EQ(bar.Min(), 0);
    EXPECT_EQ(bar.Value(), 50);
    EXPECT_EQ(bar.BorderStyle(), 1);
    PropertyBag bag;
    bar.WriteProperties(bag);
    EXPECT_TRUE(bag.Entries().empty());
}

// Only the three settings that differ from the defaults are written, in the order shown.
TEST(ProgBarProperties, RamPanelGaugeWritesOnlyItsThreeSettings) {
    ParentWindow parent;
    ProgBar bar(parent.get(), Bounds(0, 0, 100, 20), RamPanelBag());
    EXPECT_EQ(bar.BackColor(), 65280u);
    EXPECT_EQ(bar.BarColor(), 255u);
    EXPECT_EQ(bar.BorderStyle(), 0);
    EXPECT_EQ(bar.Max(), 100);
    EXPECT_EQ(bar.Value(), 50);
    PropertyBag bag;
    bar.WriteProperties(bag);
    EXPECT_EQ(Names(bag), (std::vector<std::string>{"BackColor", "BarColor", "BorderStyle"}));
}

TEST(ProgBarProperties, RoundTripThroughABag) {
    ParentWindow parent;
    ProgBar first(parent.get(), Bounds(0, 0, 100, 20));
    first.SetBackColor(14737632);
    first.SetBarColor(0x80000012u);
    first.SetVertical(true);
    first.SetMax(16 * kGiB);
    // Min is set after the 16 GiB Max; set first, against the old Max of 100, it would be held at
    // 99.
    first.SetMin(kGiB);
    first.SetValue(12 * kGiB);
    first.SetBorderStyle(0);
    PropertyBag bag;
    first.WriteProperties(bag);
    EXPECT_EQ(Names(bag),
              (std::vector<std::string>{"BackColor", "BarColor", "Vertical", "Max", "Min", "Value", "BorderStyle"}));

    ProgBar second(parent.get(), Bounds(0, 30, 100, 20), bag);
    EXPECT_EQ(second.BackColor(), 14737632u);
    EXPECT_EQ(second.BarColor(), 0x80000012u);
    EXPECT_TRUE(second.Vertical());
    EXPECT_EQ(second.Max(), 16 * kGiB);
    EXPECT_EQ(second.Min(), kGiB);
    EXPECT_EQ(second.Value(), 12 * kGiB);
    EXPECT_EQ(second.BorderStyle(), 0);
}

TEST(ProgBarProperties, LoadingAppliesTheSettingRules) {
    PropertyBag bag;
    // Loading applies the setting rules: Max -4 becomes 1, Value 9 is clamped to that Max, and
    // BorderStyle 5 becomes 1.
    bag.Write("Max", std::int64_t{-4});
    bag.Write("Value", std::int64_t{9});
    bag.Write("BorderStyle", std::int64_t{5});
    bag.Write("BackColor", std::int64_t{-2147483633});  // a signed store of system colour 15
    ParentWindow parent;
    ProgBar bar(parent.get(), Bounds(0, 0, 100, 20), bag);
    EXPECT_EQ(bar.Max(), 1);
    EXPECT_EQ(bar.Value(), 1);
    EXPECT_EQ(bar.BorderStyle(), 1);
    EXPECT_EQ(bar.BackColor(), 0x8000000Fu);
}

}  // namespace
