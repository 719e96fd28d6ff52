// The program on a screen of 144 DPI (text at 150 %): the two threshold
// captions of the Program Options panel stand on one line, whole, and clear
// of the slider that follows each of them.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <cmath>
#include <string>

#include "tests/e2e/program_driver.h"
#include "tests/e2e/side_menu_keys.h"
#include "tests/support/screen_dpi.h"
#include "win32/gdi.h"

namespace {

using e2e::ProgramCopy;
using e2e::RunningProgram;

constexpr int kDpi = 144;

// Arial of 8.25 points, the labels' font, at 144 DPI.
win32::Font LabelFont() {
    LOGFONTA lf{};
    lf.lfHeight = -static_cast<LONG>(std::lround(8.25 * kDpi / 72));
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    lstrcpyA(lf.lfFaceName, "Arial");
    return win32::Font(CreateFontIndirectA(&lf));
}

SIZE OneLine(const std::string& text) {
    win32::MemoryDC dc;
    const win32::Font font = LabelFont();
    win32::SelectScope hold(dc.get(), font.get());
    RECT r{0, 0, 0, 0};
    DrawTextA(dc.get(), text.c_str(), -1, &r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    return {r.right - r.left, r.bottom - r.top};
}

// The slider nearest to the right of `label` on its row.
HWND SliderAfter(HWND panel, const RECT& label) {
    HWND best = nullptr;
    LONG bestLeft = 0;
    RunningProgram::FindChild(panel, TRACKBAR_CLASSA, [&](HWND w) {
        RECT r{};
        GetWindowRect(w, &r);
        const bool onRow = r.top < label.bottom && r.bottom > label.top && r.left > label.left;
        if (onRow && (!best || r.left < bestLeft)) best = w, bestLeft = r.left;
        return false;
    });
    return best;
}

TEST(AtHighDpi, ThresholdCaptionsStandWholeOnOneLineBeforeTheirSliders) {
    ProgramCopy copy("Korvane High DPI");
    const testsupport::ScreenDpiForNewPrograms scaled(kDpi);
    RunningProgram program(copy);
    ASSERT_NE(program.window(), nullptr);
    e2e::SideMenuKeys(program).Choose(9);  // Configuration: the Program Options panel
    const HWND panel = RunningProgram::FindIn(program.window(), "KorvaneContainer", "Program Options");
    ASSERT_NE(panel, nullptr);

    for (const char* caption : {"- If RAM used is  > of", "- If CPU used is  < of"}) {
        SCOPED_TRACE(caption);
        const HWND label = RunningProgram::FindIn(panel, "Static", caption);
        ASSERT_NE(label, nullptr);
        RECT client{}, placed{};
        GetClientRect(label, &client);
        GetWindowRect(label, &placed);
        const SIZE text = OneLine(caption);
        // The box is the form's at 144 DPI (1575 x 255 twips) or wider.
        EXPECT_GE(client.right, 158);
        EXPECT_EQ(client.bottom, 26);
        EXPECT_GT(text.cx, 158) << "at this DPI the text is wider than the form's box";
        EXPECT_LE(text.cx, client.right) << "the text wraps or is cut";
        EXPECT_LE(text.cy, client.bottom);
        const HWND slider = SliderAfter(panel, placed);
        ASSERT_NE(slider, nullptr);
        RECT sliderPlaced{};
        GetWindowRect(slider, &sliderPlaced);
        EXPECT_GE(sliderPlaced.left, placed.left + text.cx) << "the slider lies over the end of the text";
    }
}

}  // namespace
