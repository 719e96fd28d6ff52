// A change that alters what a gauge or a meter shows must reach the screen:
// the control has its whole inner area drawn again. The pixel tests render through
// WM_PRINTCLIENT and would pass with a frozen screen.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "controls/prog_bar.h"
#include "controls/x_graph_meter.h"
#include "tests/controls/display/display_fixture.h"
#include "tests/support/pending_repaint.h"

using controls::ProgBar;
using controls::PropertyBag;
using controls::XGraphMeter;
using namespace displaytest;
using testsupport::Covers;
using testsupport::IsEmpty;
using testsupport::PendingRepaint;
using testsupport::ValidateAll;

namespace {

template <class Control>
struct Change {
    const char* what;
    std::function<void(Control&)> act;
};

class DisplayRepaint : public ::testing::Test {
protected:
    testsupport::ShownParent parent{320, 120};

    // Each change, on a screen that is up to date, leaves the control's whole inner area to be drawn again.
    template <class Control>
    void ExpectEachRepaintsAll(Control& control, std::initializer_list<Change<Control>> changes) {
        RECT inner{};
        for (const auto& c : changes) {
            ValidateAll(parent.get());
            ASSERT_TRUE(IsEmpty(PendingRepaint(parent.get()).get())) << "before " << c.what;
            c.act(control);
            GetClientRect(control.hwnd(), &inner);
            EXPECT_TRUE(Covers(PendingRepaint(control.hwnd()).get(), inner)) << c.what;
        }
    }
};

TEST_F(DisplayRepaint, GaugeShowsEveryChangeOfItsLook) {
    PropertyBag bag;
    bag.Write("BorderStyle", std::int64_t{1});
    ProgBar bar(parent.get(), Bounds(10, 10, 200, 20), bag);
    ExpectEachRepaintsAll<ProgBar>(bar, {
        {"Value", [](ProgBar& b) { b.SetValue(80); }},
        {"Value clamped to Max", [](ProgBar& b) { b.SetValue(500); }},
        {"BarColor", [](ProgBar& b) { b.SetBarColor(0x00FF0000u); }},
        {"BackColor", [](ProgBar& b) { b.SetBackColor(0x00FFFFFFu); }},
        {"Max", [](ProgBar& b) { b.SetMax(300); }},
        {"Min", [](ProgBar& b) { b.SetMin(20); }},
        {"Vertical", [](ProgBar& b) { b.SetVertical(true); }},
    });
}

TEST_F(DisplayRepaint, MeterShowsEveryNewBarAndEveryClearing) {
    PropertyBag bag;
    bag.Write("Flat", std::int64_t{1});  // with a border
    XGraphMeter meter(parent.get(), Bounds(10, 40, 128, 25), bag);
    ExpectEachRepaintsAll<XGraphMeter>(meter, {
        {"Update", [](XGraphMeter& m) { m.Update(60); }},
        {"Update with an empty bar", [](XGraphMeter& m) { m.Update(0); }},
        {"Update after a colour change", [](XGraphMeter& m) {
             m.SetForeColor(0x000000FFu);
             m.Update(100);
         }},
        {"Max clears", [](XGraphMeter& m) { m.SetMax(100); }},
        {"BarWidth clears", [](XGraphMeter& m) { m.SetBarWidth(3); }},
        {"Inverted clears", [](XGraphMeter& m) { m.SetInverted(true); }},
        {"Flat clears", [](XGraphMeter& m) { m.SetFlat(true); }},
    });
}

// What does not change the picture costs the screen nothing: a gauge value
// that moves the bar by less than a pixel, and a meter whose whole width
// already shows the very column that another update would add.
TEST_F(DisplayRepaint, ChangesThatShowNothingNewDrawNothing) {
    ProgBar bar(parent.get(), Bounds(10, 10, 200, 20));  // 198 pixels inside its border, 0..100
    bar.SetValue(40);
    ValidateAll(parent.get());
    bar.SetValue(40);
    EXPECT_TRUE(IsEmpty(PendingRepaint(parent.get()).get())) << "the same value";
    bar.SetMax(1000);
    bar.SetValue(400);
    ValidateAll(parent.get());
    bar.SetValue(401);  // 79.398 and 79.596 pixels: both 79
    EXPECT_TRUE(IsEmpty(PendingRepaint(parent.get()).get())) << "less than a pixel";
    bar.SetValue(403);  // 79.79: 80
    EXPECT_FALSE(IsEmpty(PendingRepaint(parent.get()).get())) << "a pixel more";

    PropertyBag flat;
    flat.Write("Flat", true);
    XGraphMeter meter(parent.get(), Bounds(10, 40, 128, 25), flat);  // 2-pixel bars: 64 fill the width
    for (int i = 0; i < 63; ++i) meter.Update(50);
    ValidateAll(parent.get());
    meter.Update(50);
    EXPECT_FALSE(IsEmpty(PendingRepaint(parent.get()).get())) << "the first column still differs";
    ValidateAll(parent.get());
    const ClientPixels before(meter.hwnd());
    meter.Update(50);
    EXPECT_TRUE(IsEmpty(PendingRepaint(parent.get()).get())) << "the same column throughout";
    EXPECT_EQ(ClientPixels(meter.hwnd()).pixels(), before.pixels());
    meter.Update(55);  // 12.75 rows: 13, one more than the 12 of 50 (11.5, to even)
    EXPECT_FALSE(IsEmpty(PendingRepaint(parent.get()).get())) << "a new bar height";
    // Bars too low to show one row are plain columns, like a zero.
    for (int i = 0; i < 64; ++i) meter.Update(i % 2 ? 0 : 3);  // 3 % of 25 rows less one: -0.25, nothing
    ValidateAll(parent.get());
    meter.Update(3);
    EXPECT_TRUE(IsEmpty(PendingRepaint(parent.get()).get())) << "an invisible bar is a plain column";
}

}  // namespace
