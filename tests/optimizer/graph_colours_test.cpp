// The colours of the two graphs' bars as the tick draws them: each graph
// follows its own load and changes colour exactly at its own thresholds.
#include <cstdio>
#include <string>

#include "controls/x_graph_meter.h"
#include "tests/optimizer/controller_fixture.h"
#include "tests/support/client_pixels.h"

namespace optimizer::testing {
namespace {

// As the screen shows them.
constexpr COLORREF kHigh = RGB(255, 64, 64), kMiddle = RGB(255, 150, 100), kLow = RGB(0, 192, 0);

std::string Named(COLORREF c) {
    if (c == kHigh) return "high (255, 64, 64)";
    if (c == kMiddle) return "middle (255, 150, 100)";
    if (c == kLow) return "low (0, 192, 0)";
    char text[32];
    std::snprintf(text, sizeof text, "(%d, %d, %d)", GetRValue(c), GetGValue(c), GetBValue(c));
    return text;
}

// The newest bar is the rightmost column; its bottom pixel is bar at any load
// these rows use.
COLORREF NewestBar(controls::XGraphMeter& graph) {
    const testsupport::ClientPixels pixels(graph.hwnd());
    return pixels.At(pixels.width() - 1, pixels.height() - 1);
}

TEST_F(ControllerTest, EachGraphDrawsInTheColourOfItsOwnLoadOnEitherSideOfEachThreshold) {
    Start();
    // The processor graph turns middle above 45 and high above 80; the memory
    // graph middle above 50 and high above 85. Each row puts each load at the
    // last percent of one colour or the first of the next, and gives the two
    // graphs different colours, so that a graph coloured by the other's load
    // or rule shows.
    const struct {
        int cpu, ram;
        COLORREF cpuColour, ramColour;
    } rows[] = {
        {45, 51, kLow, kMiddle},   {46, 50, kMiddle, kLow},  {80, 86, kMiddle, kHigh},
        {81, 85, kHigh, kMiddle},  {10, 100, kLow, kHigh},   {100, 10, kHigh, kLow},
    };
    for (const auto& row : rows) {
        const std::string loads = "processor " + std::to_string(row.cpu) + " %, memory " + std::to_string(row.ram) + " %";
        SetLoads(row.ram, row.cpu);
        Tick();
        ASSERT_EQ(state().CpuLoad, row.cpu) << loads;
        ASSERT_EQ(state().RamLoad, row.ram) << loads;
        EXPECT_EQ(Named(NewestBar(window->Named<controls::XGraphMeter>("gm1"))), Named(row.cpuColour)) << "processor graph drawn, " << loads;
        EXPECT_EQ(Named(window->Named<controls::XGraphMeter>("gm1").ForeColor()), Named(row.cpuColour)) << "processor graph, " << loads;
        EXPECT_EQ(Named(NewestBar(window->Named<controls::XGraphMeter>("gm2"))), Named(row.ramColour)) << "memory graph drawn, " << loads;
        EXPECT_EQ(Named(window->Named<controls::XGraphMeter>("gm2").ForeColor()), Named(row.ramColour)) << "memory graph, " << loads;
    }
}

}  // namespace
}  // namespace optimizer::testing
