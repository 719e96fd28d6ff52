/*
 * Tests for XGraphMeter, which draws a scrolling bar graph into an image and shows that image in
 * its window. The GraphMeterTest fixture builds a borderless white meter with red bars at the RAM
 * panel's size, and the helpers read the meter's image back pixel by pixel. Update pushes one
 * value as the newest bar at the right edge and scrolls older bars left by BarWidth. Other tests
 * cover rounding and clipping of bar heights, which setters clear the graph, window resizing and
 * painting, change notices, defaults and the round trip through a PropertyBag.
 */
#include "controls/x_graph_meter.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/controls/display/display_fixture.h"

using controls::PropertyBag;
using controls::XGraphMeter;
using namespace displaytest;

namespace {

// The size of the RAM panel's graphs: 1920 x 375 twips at 15 twips per pixel.
constexpr int kW = 128;
constexpr int kH = 25;

// Only the colours and Flat are set, so Max and BarWidth keep their defaults of 100 and 2, which
// the worked values below depend on.
PropertyBag FlatMeterBag() {
    PropertyBag bag;
    bag.Write("BackColor", std::int64_t{kWhite});
    bag.Write("ForeColor", std::int64_t{kRed});
    bag.Write("Flat", std::int64_t{0});  // border style 0: no border
    return bag;
}

class GraphMeterTest : public ::testing::Test {
protected:
    // Declared before meter so the parent window exists when the meter is created and outlives it
    // when the fixture is torn down.
    ParentWindow parent;
    XGraphMeter meter{parent.get(), Bounds(4, 4, kW, kH), FlatMeterBag()};

    // Reads the meter's own image, not the screen, so no painting is needed before a check.
    COLORREF Pixel(int x, int y) const { return meter.Image().Pixel(x, y); }

    // Rows of column x holding `c`, top to bottom, as a list of row numbers.
    std::vector<int> RowsOf(int x, COLORREF c) const {
        // Returns an empty list when no row matches, which is how the cases below state an empty
        // column.
        std::vector<int> rows;
        for (int y = 0; y < kH; ++y)
            if (Pixel(x, y) == c) rows.push_back(y);
        return rows;
    }

    // True only if every pixel of the kW x kH image is kWhite, the BackColor from FlatMeterBag.
    bool AllBackground() const {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (Pixel(x, y) != kWhite) return false;
        return true;
    }
};

// Both ends are included: Rows(1, 24) is 24 rows, and first greater than last gives an empty list.
std::vector<int> Rows(int first, int last) {
    std::vector<int> rows;
    for (int y = first; y <= last; ++y) rows.push_back(y);
    return rows;
}

TEST_F(GraphMeterTest, FlatMeterDrawsOnAnImageOfItsWholeSize) {
    EXPECT_EQ(meter.Image().width(), kW);
    EXPECT_EQ(meter.Image().height(), kH);
    EXPECT_TRUE(AllBackground());
}

// A bordered meter loses one pixel on each side, so its image is 2 pixels smaller each way;
// SetFlat(true) must bring the image back to the full client size.
TEST(GraphMeterBorder, BorderedMeterDrawsInsideItsBorder) {
    ParentWindow parent;
    XGraphMeter meter(parent.get(), Bounds(0, 0, kW, kH));
    EXPECT_FALSE(meter.Flat());
    EXPECT_EQ(meter.Image().width(), kW - 2);
    EXPECT_EQ(meter.Image().height(), kH - 2);
    meter.SetFlat(true);
    EXPECT_EQ(meter.Image().width(), kW);
    EXPECT_EQ(meter.Image().height(), kH);
}

struct BarCase {
    const char* name;
    bool inverted;
    std::int32_t value;
    std::vector<int> rows;  // rows of the newest bar's columns in ForeColor
};

void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }

class GraphMeterBars : public GraphMeterTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(GraphMeterBars, NewestBarFillsTheRowsOfItsHeight) {
    const BarCase& c = GetParam();
    meter.SetInverted(c.inverted);
    meter.Update(c.value);
    // With the default BarWidth of 2, the newest bar takes the last two columns.
    for (int x : {kW - 2, kW - 1}) {
        EXPECT_EQ(RowsOf(x, kRed), c.rows) << "column " << x;
        // Red and white together must cover all kH rows, so the column holds no third colour.
        EXPECT_EQ(RowsOf(x, kWhite).size() + c.rows.size(), static_cast<size_t>(kH)) << "column " << x;
    }
    EXPECT_TRUE(RowsOf(kW - 3, kRed).empty()) << "the bar is BarWidth columns wide";
}

// Upright bars grow up from row 24, and the top row stays background even at Max. The expected
// rows show halves of h going to the even neighbour: 0.5 to 0, 1.5 to 2 and 4.5 to 4. Inverted
// bars hang from row 0 and are one row taller, so h = 24 fills rows 0 to 24.
INSTANTIATE_TEST_SUITE_P(
    WorkedValues, GraphMeterBars,
    ::testing::Values(BarCase{"Full", false, 100, Rows(1, 24)},      // h = 24: the top row stays background
                      BarCase{"Tenth", false, 10, Rows(23, 24)},     // h = 1.5 goes to 2
                      BarCase{"Four", false, 4, {}},                 // h = 0
                      BarCase{"Six", false, 6, {}},                  // h = 0.5 goes to 0
                      BarCase{"TwentyTwo", false, 22, Rows(21, 24)}, // h = 4.5 goes to 4
                      BarCase{"Zero", false, 0, {}},                 // an empty column
                      BarCase{"Negative", false, -7, {}},            //
                      BarCase{"AboveMax", false, 1000, Rows(0, 24)}, // clipped to the drawing area
                      BarCase{"InvertedFull", true, 100, Rows(0, 24)},
                      BarCase{"InvertedFour", true, 4, {0}},         // inverted bars are one row taller
                      BarCase{"InvertedZero", true, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The zero value pushes the full bar one BarWidth left, into columns kW-4 and kW-3, and leaves the
// newest two columns all background.
TEST_F(GraphMeterTest, FullBarThenZeroScrollsTheBarLeftAndLeavesTheNewestColumnEmpty) {
    meter.Update(100);
    meter.Update(0);
    EXPECT_EQ(RowsOf(kW - 4, kRed), Rows(1, 24));
    EXPECT_EQ(RowsOf(kW - 3, kRed), Rows(1, 24));
    EXPECT_TRUE(RowsOf(kW - 5, kRed).empty());
    EXPECT_EQ(RowsOf(kW - 2, kWhite).size(), static_cast<size_t>(kH));
    EXPECT_EQ(RowsOf(kW - 1, kWhite).size(), static_cast<size_t>(kH));
}

TEST_F(GraphMeterTest, ChangedForeColorColoursOnlyTheLaterBar) {
    meter.Update(100);
    meter.SetForeColor(kBlue);
    meter.Update(100);
    EXPECT_EQ(RowsOf(kW - 4, kRed), Rows(1, 24));
    EXPECT_EQ(RowsOf(kW - 3, kRed), Rows(1, 24));
    EXPECT_EQ(RowsOf(kW - 2, kBlue), Rows(1, 24));
    EXPECT_EQ(RowsOf(kW - 1, kBlue), Rows(1, 24));
}

// kW / 2 = 64 bars of width 2 fill all 128 columns, so after the first red bar and 63 blue ones
// the red bar sits in columns 0 and 1; one more update scrolls it out.
TEST_F(GraphMeterTest, ShowsTheLastWidthOverBarWidthValues) {
    meter.Update(100);  // red, then 63 blue: the red bar reaches the left edge
    meter.SetForeColor(kBlue);
    for (int i = 0; i < kW / 2 - 1; ++i) meter.Update(100);
    EXPECT_EQ(RowsOf(0, kRed), Rows(1, 24));
    EXPECT_EQ(RowsOf(1, kRed), Rows(1, 24));
    meter.Update(100);
    EXPECT_TRUE(RowsOf(0, kRed).empty());
    EXPECT_TRUE(RowsOf(1, kRed).empty());
}

// With BarWidth 5, one update moves the full bar to columns kW-10 through kW-6; kW-11 lies beyond
// it and the newest five columns are empty.
TEST_F(GraphMeterTest, WiderBarsScrollByTheirWidth) {
    meter.SetBarWidth(5);
    meter.Update(100);
    meter.Update(0);
    for (int x = kW - 10; x < kW - 5; ++x) EXPECT_EQ(RowsOf(x, kRed), Rows(1, 24)) << "column " << x;
    EXPECT_TRUE(RowsOf(kW - 11, kRed).empty());
    for (int x = kW - 5; x < kW; ++x) EXPECT_TRUE(RowsOf(x, kRed).empty()) << "column " << x;
}

// With Max at 0, values including negatives and zero must leave the image blank and throw nothing;
// setting Max back must draw normally again.
TEST_F(GraphMeterTest, MaxOfZeroDrawsNoBarAndRaisesNothing) {
    meter.SetMax(0);
    for (std::int32_t value : {100, 50, 1, 0, -1}) meter.Update(value);
    EXPECT_TRUE(AllBackground());
    meter.SetMax(100);
    meter.Update(100);
    EXPECT_EQ(RowsOf(kW - 1, kRed), Rows(1, 24));
}

// A height beyond 32 bits or a bar wider than the meter must still only clip.
TEST_F(GraphMeterTest, OversizedValuesAndWidthsAreClipped) {
    // With Max at 1, INT32_MAX asks for a bar far taller than the image, and it must fill exactly
    // rows 0 to 24.
    meter.SetMax(1);
    meter.Update(INT32_MAX);
    EXPECT_EQ(RowsOf(kW - 1, kRed), Rows(0, 24));
    meter.SetMax(100);
    // A BarWidth of 1000 is wider than the 128 columns, so a single update must cover every
    // column, from 0 to kW-1.
    meter.SetBarWidth(1000);
    meter.Update(100);
    for (int x : {0, kW / 2, kW - 1}) EXPECT_EQ(RowsOf(x, kRed), Rows(1, 24)) << "column " << x;
}

// Setting Max, BarWidth, Flat or Inverted clears the graph, even to the same
// value; the colours do not.
struct SetterCase {
    const char* name;
    std::function<void(XGraphMeter&)> set;
    bool clears;
};

void PrintTo(const SetterCase& c, std::ostream* os) { *os << c.name; }

class GraphMeterSetters : public GraphMeterTest, public ::testing::WithParamInterface<SetterCase> {};

// Each case first draws a full bar, then calls one setter; the image is all background afterwards
// exactly when that setter clears.
TEST_P(GraphMeterSetters, ClearOnlyWhenTheResizeStepRuns) {
    meter.Update(100);
    GetParam().set(meter);
    EXPECT_EQ(AllBackground(), GetParam().clears);
}

INSTANTIATE_TEST_SUITE_P(
    SameValue, GraphMeterSetters,
    ::testing::Values(SetterCase{"Max", [](XGraphMeter& m) { m.SetMax(m.Max()); }, true},
                      SetterCase{"BarWidth", [](XGraphMeter& m) { m.SetBarWidth(m.BarWidth()); }, true},
                      SetterCase{"Flat", [](XGraphMeter& m) { m.SetFlat(m.Flat()); }, true},
                      SetterCase{"Inverted", [](XGraphMeter& m) { m.SetInverted(m.Inverted()); }, true},
                      SetterCase{"BackColor", [](XGraphMeter& m) { m.SetBackColor(kGreen); }, false},
                      SetterCase{"ForeColor", [](XGraphMeter& m) { m.SetForeColor(kBlue); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// SetBackColor alone does not repaint, but the clear run by SetMax fills both edge columns with
// the new green.
TEST_F(GraphMeterTest, ClearUsesTheBackColorInForce) {
    meter.Update(100);
    meter.SetBackColor(kGreen);
    meter.SetMax(100);
    for (int x : {0, kW - 1}) EXPECT_EQ(RowsOf(x, kGreen).size(), static_cast<size_t>(kH));
}

// After the resize the image takes the new 60 x 30 client size, and its new bottom row, which lies
// below the old 25 rows, must be background.
TEST_F(GraphMeterTest, ResizingTheWindowClearsAndResizesTheImage) {
    meter.Update(100);
    SetWindowPos(meter.hwnd(), nullptr, 0, 0, 60, 30, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(meter.Image().width(), 60);
    EXPECT_EQ(meter.Image().height(), 30);
    for (int x = 0; x < 60; ++x) EXPECT_EQ(meter.Image().Pixel(x, 29), kWhite);
}

TEST_F(GraphMeterTest, WindowShowsTheImage) {
    meter.Update(100);
    meter.Update(10);
    // ClientPixels reads what the window shows, so this checks that painting copies the image
    // unchanged and at the same size.
    ClientPixels shown(meter.hwnd());
    ASSERT_EQ(shown.width(), kW);
    ASSERT_EQ(shown.height(), kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) ASSERT_EQ(shown.At(x, y), Pixel(x, y)) << x << "," << y;
}

TEST_F(GraphMeterTest, EverySetNotifiesByName) {
    std::vector<std::string> names;
    // Every setter call below passes a value the meter already holds, and each must still report
    // its name once, in call order.
    meter.PropertyChanged = [&](std::string_view name) { names.emplace_back(name); };
    meter.SetBackColor(kWhite);
    meter.SetForeColor(kRed);
    meter.SetMax(100);
    meter.SetBarWidth(2);
    meter.SetFlat(true);
    meter.SetInverted(false);
    meter.Update(50);  // not a property
    EXPECT_EQ(names, (std::vector<std::string>{"BackColor", "ForeColor", "Max", "BarWidth", "Flat", "Inverted"}));
}

TEST(GraphMeterProperties, NewMeterHasTheDefaults) {
    ParentWindow parent;
    XGraphMeter meter(parent.get(), Bounds(0, 0, kW, kH));
    EXPECT_EQ(meter.Max(), 100);
    EXPECT_EQ(meter.BarWidth(), 2);
    // The colour defaults are compared as raw values, as stored, without resolving them to RGB.
    EXPECT_EQ(meter.BackColor(), 0x8000000Fu);
    EXPECT_EQ(meter.ForeColor(), 0x80000012u);
    EXPECT_FALSE(meter.Flat());
    EXPECT_FALSE(meter.Inverted());
}

// The six names are expected in the bag in the order written, and the settings must come back
// through a second meter built from that bag.
TEST(GraphMeterProperties, WritesAllSixInOrderAndReadsThemBack) {
    ParentWindow parent;
    XGraphMeter first(parent.get(), Bounds(0, 0, kW, kH));
    first.SetBackColor(14737632);
    first.SetForeColor(kRed);
    first.SetMax(250);
    first.SetBarWidth(3);
    first.SetFlat(true);
    first.SetInverted(true);
    PropertyBag bag;
    first.WriteProperties(bag);

    std::vector<std::string> names;
    for (const auto& [name, value] : bag.Entries()) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"BackColor", "ForeColor", "Max", "BarWidth", "Flat", "Inverted"}));
    // Flat true is stored as border style 0, the reverse of the flag, matching FlatMeterBag above.
    EXPECT_EQ(bag.Read<std::int64_t>("Flat", -1), 0) << "Flat is held as border style 0";

    XGraphMeter second(parent.get(), Bounds(0, 40, kW, kH), bag);
    EXPECT_EQ(second.BackColor(), 14737632u);
    EXPECT_EQ(second.ForeColor(), kRed);
    EXPECT_EQ(second.Max(), 250);
    EXPECT_EQ(second.BarWidth(), 3);
    EXPECT_TRUE(second.Flat());
    EXPECT_TRUE(second.Inverted());

    PropertyBag defaults;
    // A meter left at its defaults still writes all six entries; Flat false is stored as border
    // style 1.
    XGraphMeter(parent.get(), Bounds(0, 80, kW, kH)).WriteProperties(defaults);
    EXPECT_EQ(defaults.Entries().size(), 6u) << "defaults are written too";
    EXPECT_EQ(defaults.Read<std::int64_t>("Flat", -1), 1);
}

}  // namespace
