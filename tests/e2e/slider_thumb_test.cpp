// The two threshold sliders of the Program Options panel as a user meets them
// on the first start: each thumb stands at its value's place from the first
// paint, an arrow key moves the value by one from there (not from an end),
// and what the screen shows is what a fresh paint of the slider draws: no
// thumb left behind where it was.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "tests/e2e/panels.h"
#include "tests/e2e/program_driver.h"
#include "tests/e2e/remote_reading.h"
#include "tests/e2e/screen_pixels.h"
#include "tests/e2e/side_menu_keys.h"

namespace {

using e2e::ProgramCopy;
using e2e::RunningProgram;

// A rectangle the trackbar gives back through a pointer: in its own process's memory.
RECT AskRect(HWND slider, UINT message) {
    DWORD owner = 0;
    GetWindowThreadProcessId(slider, &owner);
    e2e::RemoteBuffer buffer(owner, sizeof(RECT));
    RECT r{-1, -1, -1, -1};
    if (!buffer.address()) return r;
    SendMessageA(slider, message, 0, reinterpret_cast<LPARAM>(buffer.address()));
    const std::vector<BYTE> bytes = buffer.Read();
    if (bytes.size() >= sizeof r) std::memcpy(&r, bytes.data(), sizeof r);
    return r;
}

int Position(HWND slider) { return static_cast<int>(SendMessageA(slider, TBM_GETPOS, 0, 0)); }

// Where the thumb's middle belongs for `value`: the channel's ends stand for
// the range's ends, less half a thumb at each side.
double ExpectedMiddle(const RECT& channel, const RECT& thumb, int min, int max, int value) {
    const double half = (thumb.right - thumb.left) / 2.0;
    const double from = channel.left + half, to = channel.right - half;
    return from + (to - from) * (value - min) / (max - min);
}

double Middle(const RECT& thumb) { return (thumb.left + thumb.right) / 2.0; }

std::string Text(const RECT& r) {
    char text[80] = {};
    std::snprintf(text, sizeof text, "(%ld, %ld)-(%ld, %ld)", static_cast<long>(r.left), static_cast<long>(r.top),
                  static_cast<long>(r.right), static_cast<long>(r.bottom));
    return text;
}

struct SliderRow {
    const char* name;
    bool upper;  // the RAM slider lies above the CPU one
    int min, max, value;
    const char* shownBefore;  // the value's label
    const char* shownAfter;   // after one step to the right
};

// Every slider of the panel, with the form's ranges and start values.
constexpr SliderRow kSliders[] = {
    {"RAM", true, 60, 90, 60, "60 %", "61 %"},
    {"CPU", false, 5, 50, 5, "5 %", "6 %"},
};

TEST(ThresholdSliders, ThumbsStandAtTheirValuesAndAnArrowKeyStepsFromThere) {
    ProgramCopy copy("Korvane Sliders");
    // Automatic purging on, so that the sliders take keys; the thresholds at the form's values.
    copy.folder().Write("Settings.inf", "[settings]\r\nscheck2=1\r\n");
    RunningProgram program(copy);
    ASSERT_NE(program.window(), nullptr);
    ASSERT_TRUE(e2e::WaitUntil([&] { return program.Splash() == nullptr; }, 10000));
    e2e::SideMenuKeys(program).Choose(9);  // Configuration: the Program Options panel

    for (const SliderRow& row : kSliders) {
        SCOPED_TRACE(row.name);
        const HWND slider = e2e::ThresholdSlider(program, row.upper);
        ASSERT_NE(slider, nullptr);
        ASSERT_TRUE(IsWindowVisible(slider) && IsWindowEnabled(slider));
        EXPECT_EQ(SendMessageA(slider, TBM_GETRANGEMIN, 0, 0), row.min);
        EXPECT_EQ(SendMessageA(slider, TBM_GETRANGEMAX, 0, 0), row.max);
        ASSERT_EQ(Position(slider), row.value);
        EXPECT_NE(program.Find("Static", row.shownBefore), nullptr);

        // From the start: the thumb at its value, and the screen as a fresh paint has it.
        e2e::Settle(program.window());
        const RECT channel = AskRect(slider, TBM_GETCHANNELRECT);
        const RECT thumb = AskRect(slider, TBM_GETTHUMBRECT);
        EXPECT_NEAR(Middle(thumb), ExpectedMiddle(channel, thumb, row.min, row.max, row.value), 1.0)
            << "thumb " << Text(thumb) << " on the channel " << Text(channel);
        const e2e::ScreenPixels atStart = e2e::OnScreen(slider);
        RedrawWindow(slider, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        e2e::Settle(program.window());
        const e2e::ScreenPixels repaintedAtStart = e2e::OnScreen(slider);
        EXPECT_TRUE(atStart == repaintedAtStart) << "at the start: " << e2e::Differences(atStart, repaintedAtStart);

        // One step to the right, as the arrow key gives it.
        SendMessageA(slider, WM_KEYDOWN, VK_RIGHT, 0);
        SendMessageA(slider, WM_KEYUP, VK_RIGHT, 0xC0000001);
        e2e::Settle(program.window());
        EXPECT_EQ(Position(slider), row.value + 1);
        EXPECT_NE(program.Find("Static", row.shownAfter), nullptr) << "the value's label follows";
        const RECT moved = AskRect(slider, TBM_GETTHUMBRECT);
        EXPECT_NEAR(Middle(moved), ExpectedMiddle(channel, moved, row.min, row.max, row.value + 1), 1.0)
            << "thumb " << Text(moved) << " on the channel " << Text(channel);
        const e2e::ScreenPixels afterKey = e2e::OnScreen(slider);
        RedrawWindow(slider, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        e2e::Settle(program.window());
        const e2e::ScreenPixels repainted = e2e::OnScreen(slider);
        EXPECT_TRUE(afterKey == repainted) << "after the key: " << e2e::Differences(afterKey, repainted);
    }
}

}  // namespace
