// A meter whose window is off the screen (the main window hidden in the tray)
// goes on taking values; once shown it must show the very picture of a meter
// that was on the screen all along, whatever happened while it was away.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "controls/x_graph_meter.h"
#include "tests/controls/display/display_fixture.h"
#include "tests/support/pending_repaint.h"
#include "win32/dib.h"
#include "win32/gdi.h"

using controls::PropertyBag;
using controls::XGraphMeter;
using namespace displaytest;

namespace {

constexpr int kW = 128;  // the RAM panel's graphs
constexpr int kH = 25;

// What the window shows now: its client area read back from its window DC.
std::vector<COLORREF> OnScreen(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    BITMAPINFO info = win32::TopDownDib(r.right, r.bottom, 32);
    void* bits = nullptr;
    win32::WindowDC screen(window);
    win32::MemoryDC dc(screen.get());
    win32::Bitmap bitmap(CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    std::vector<COLORREF> pixels;
    if (!bitmap) return pixels;
    {
        win32::SelectScope hold(dc.get(), bitmap.get());
        BitBlt(dc.get(), 0, 0, r.right, r.bottom, screen.get(), 0, 0, SRCCOPY);
        GdiFlush();
    }
    const auto* p = static_cast<const std::uint32_t*>(bits);
    for (int i = 0; i < r.right * r.bottom; ++i) pixels.push_back(RGB((p[i] >> 16) & 0xFF, (p[i] >> 8) & 0xFF, p[i] & 0xFF));
    return pixels;
}

std::vector<COLORREF> Drawn(const XGraphMeter& meter) {
    std::vector<COLORREF> pixels;
    const win32::MemoryImage& image = meter.Image();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) pixels.push_back(image.Pixel(x, y));
    return pixels;
}

// The first pixel where two pictures of kW x kH differ, for the failure message.
std::string FirstDifference(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b) {
    if (a.size() != b.size()) return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return "first at (" + std::to_string(i % kW) + ", " + std::to_string(i / kW) + ")";
    return "none";
}

struct Case {
    const char* what;
    std::int32_t barWidth;
    bool inverted;
};

std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.what; }

class GraphMeterOffScreen : public ::testing::TestWithParam<Case> {};

TEST_P(GraphMeterOffScreen, ShowsWhenShownWhatAMeterOnTheScreenAllAlongShows) {
    PropertyBag bag;
    bag.Write("BackColor", std::int64_t{kWhite});
    bag.Write("ForeColor", std::int64_t{kRed});
    bag.Write("Flat", std::int64_t{0});
    bag.Write("BarWidth", std::int64_t{GetParam().barWidth});
    bag.Write("Inverted", GetParam().inverted);
    testsupport::ShownParent shownParent(kW + 8, kH + 8);
    ParentWindow awayParent;
    SetWindowPos(awayParent.get(), nullptr, 300, 0, kW + 8, kH + 8, SWP_NOZORDER | SWP_NOACTIVATE);
    XGraphMeter onScreen(shownParent.get(), Bounds(4, 4, kW, kH), bag);
    XGraphMeter away(awayParent.get(), Bounds(4, 4, kW, kH), bag);

    // Loads that climb, fall, leave the scale and repeat, in changing colours.
    int step = 0;
    auto feed = [&](int count) {
        for (int i = 0; i < count; ++i, ++step) {
            const COLORREF colour = (step / 7) % 3 == 0 ? kRed : (step / 7) % 3 == 1 ? kGreen : kBlue;
            const std::int32_t value = (step * 37) % 131 - 10;
            for (XGraphMeter* m : {&onScreen, &away}) {
                m->SetForeColor(colour);
                m->Update(value);
            }
        }
    };
    auto showAndCompare = [&](const char* after) {
        ShowWindow(awayParent.get(), SW_SHOWNOACTIVATE);
        UpdateWindow(awayParent.get());
        win32::ContentRepaint::PaintPending();
        const auto shown = OnScreen(away.hwnd()), expected = Drawn(onScreen);
        EXPECT_TRUE(shown == expected) << after << ": differs, " << FirstDifference(shown, expected);
        ShowWindow(awayParent.get(), SW_HIDE);
    };

    feed(5);
    showAndCompare("a few values, fewer than the picture holds");
    feed(3);
    win32::ContentRepaint::PaintPending();
    EXPECT_TRUE(OnScreen(onScreen.hwnd()) == Drawn(onScreen)) << "the meter on the screen shows its own picture";
    showAndCompare("a few more");
    feed(kW + 9);
    showAndCompare("more values than the picture holds");
    onScreen.SetMax(90);
    away.SetMax(90);
    feed(4);
    showAndCompare("a clearing, then a few values");
    feed(1);
    // Read without being shown: the picture is the same too.
    const auto read = Drawn(away), expected = Drawn(onScreen);
    EXPECT_TRUE(read == expected) << "read while away: differs, " << FirstDifference(read, expected);
    feed(2);
    showAndCompare("after a reading while away");
}

INSTANTIATE_TEST_SUITE_P(BarWidths, GraphMeterOffScreen,
                         ::testing::Values(Case{"bars of 2 pixels, as on the RAM panel", 2, false},
                                           Case{"bars of 3 pixels, not dividing the width", 3, false},
                                           Case{"bars hanging from the top", 3, true},
                                           Case{"bars wider than the meter", kW + 50, false},
                                           Case{"bars of 0 pixels", 0, false}));

}  // namespace
