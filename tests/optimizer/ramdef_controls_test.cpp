// The standard controls behave as the forms' controls do: values set by the
// program run the same handlers as a user's change; option groups stay
// exclusive; labels and shapes paint over the panel's own look.
#include <set>
#include <string>
#include <vector>

#include <windows.h>
#include <commctrl.h>

#include "controls/my_button.h"
#include "controls/prog_bar.h"
#include "tests/optimizer/ramdef_fixture.h"
#include "tests/support/unhandled_errors.h"
#include "tests/support/window_render.h"
#include "win32/gdi.h"

namespace optimizer {
namespace {

class ControlsTest : public RamDefTest {
protected:
    std::vector<std::string> fired;
    win32::Connections recording;  // end with the test
    void Record(win32::Event<>& event) {
        recording.push_back(event.Connect([this, &event] { fired.push_back(event.name()); }));
    }
    // The panel as painted, with its children, into a bitmap; the colour at a point in twips.
    COLORREF PixelAt(PanelId id, int xTwips, int yTwips) {
        int w = 0, h = 0;
        win32::Bitmap bitmap = testsupport::RenderClient(window().panel(id).hwnd(), w, h);
        win32::WindowDC screen(nullptr);
        win32::MemoryDC dc(screen.get());
        win32::SelectScope select(dc.get(), bitmap.get());
        return GetPixel(dc.get(), Px(xTwips), Px(yTwips));
    }
};

TEST_F(ControlsTest, CheckBoxRunsClickOnEveryChangeOnly) {
    Record(window().Check2.Click);
    auto& check = window().Check2;
    EXPECT_TRUE(check.SetValue(1));
    EXPECT_TRUE(check.SetValue(1));
    EXPECT_TRUE(check.SetValue(0));
    EXPECT_TRUE(check.SetValue(2));
    EXPECT_FALSE(check.SetValue(7));  // refused: the box keeps its value
    EXPECT_EQ(check.Value(), 2);
    EXPECT_EQ(fired.size(), 3u);
    // A user's click: greyed or on turn off, off turns on.
    SendMessageA(GetParent(check.hwnd()), WM_COMMAND, MAKEWPARAM(check.id(), BN_CLICKED),
                 reinterpret_cast<LPARAM>(check.hwnd()));
    EXPECT_EQ(check.Value(), 0);
    SendMessageA(GetParent(check.hwnd()), WM_COMMAND, MAKEWPARAM(check.id(), BN_CLICKED),
                 reinterpret_cast<LPARAM>(check.hwnd()));
    EXPECT_EQ(check.Value(), 1);
    EXPECT_EQ(fired.size(), 5u);
    check.SetValue(0);
}

TEST_F(ControlsTest, OptionGroupsStayExclusive) {
    Record(window().Option1.Click);
    Record(window().Option2.Click);
    Record(window().Option3.Click);
    window().Option3.SetValue(true);
    EXPECT_FALSE(window().Option1.Value());
    EXPECT_FALSE(window().Option2.Value());
    EXPECT_TRUE(window().Option3.Value());
    // Other groups are untouched.
    EXPECT_TRUE(window().Option5.Value());
    EXPECT_TRUE(window().Option6.Value());
    // Clearing the selected one leaves none; clearing runs no handler.
    window().Option3.SetValue(false);
    EXPECT_FALSE(window().Option1.Value() || window().Option2.Value() ||
                 window().Option3.Value());
    // A user's click selects.
    auto& option1 = window().Option1;
    SendMessageA(GetParent(option1.hwnd()), WM_COMMAND, MAKEWPARAM(option1.id(), BN_CLICKED),
                 reinterpret_cast<LPARAM>(option1.hwnd()));
    EXPECT_TRUE(option1.Value());
    EXPECT_EQ(fired, (std::vector<std::string>{"Option3_Click", "Option1_Click"}));
    window().Option2.SetValue(true);
}

TEST_F(ControlsTest, SliderRunsChangeWhenItsPositionMoves) {
    Record(window().SliderRAM.Change);
    auto& slider = window().SliderRAM;
    slider.SetValue(75);
    slider.SetValue(75);
    slider.SetValue(200);  // limited to the range
    EXPECT_EQ(slider.Value(), 90);
    // A user's drag: the trackbar moves, then tells its parent.
    SendMessageA(slider.hwnd(), TBM_SETPOS, TRUE, 66);
    SendMessageA(GetParent(slider.hwnd()), WM_HSCROLL, TB_THUMBPOSITION, reinterpret_cast<LPARAM>(slider.hwnd()));
    EXPECT_EQ(fired.size(), 3u);
    slider.SetValue(60);
}

TEST_F(ControlsTest, TimerEventsReachTheirHandlers) {
    Record(window().Timer1_Timer);
    window().Timer1.SetInterval(10);
    window().Timer1.SetEnabled(true);
    MSG msg;
    const DWORD until = GetTickCount() + 2000;
    while (fired.empty() && GetTickCount() < until) {
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        else Sleep(1);
    }
    window().Timer1.SetEnabled(false);
    window().Timer1.SetInterval(1500);
    EXPECT_FALSE(fired.empty());
}

// A handler that throws is reported and counted, and the handlers after it
// still run: one bad handler cannot silently cut an event short.
TEST_F(ControlsTest, HandlerThatThrowsIsCountedAndTheNextStillRuns) {
    const long before = win32::UnhandledErrors();
    recording.push_back(window().MyDefrag.Click.Connect([] { throw std::runtime_error("boom"); }));
    Record(window().MyDefrag.Click);
    EXPECT_NO_THROW(window().MyDefrag.Click());
    EXPECT_EQ(win32::UnhandledErrors(), before + 1);
    EXPECT_EQ(fired, (std::vector<std::string>{"MyDefrag_Click"}));
    testsupport::ExpectUnhandledErrors(1);
}

// A handler connected by an object that has gone no longer runs.
TEST_F(ControlsTest, AHandlerEndsWithItsConnection) {
    {
        win32::Connection gone = window().Check2.Click.Connect([this] { fired.push_back("gone"); });
    }
    window().Check2.Click();
    EXPECT_TRUE(fired.empty());
}

class FixedMemory : public metrics::MemorySource {
public:
    void Read(metrics::MemoryStatus& s) override {
        s.dwTotalPhys = 511 * 1048576LL + 524288;
        s.dwAvailPhys = 192 * 1048576LL;
        s.dwTotalPageFile = 1248 * 1048576LL;
        s.dwAvailPageFile = 960 * 1048576LL;
    }
};

TEST_F(ControlsTest, MemoryReadoutWritesThePanel) {
    FixedMemory memory;
    metrics::MemoryStatus status;
    metrics::MemoryFigures figures;
    metrics::ReadMemoryStatus(window(), memory, status, figures);
    EXPECT_EQ(window().LabRAM.Caption(), "RAM used: 320 MB           62 %");
    EXPECT_EQ(window().LabSWAPf.Caption(), "Swap Free: 960 MB");
    EXPECT_EQ(window().LabMEMf.Caption(), "Mem.Free: 1152 MB   65 %");
    EXPECT_EQ(window().PB2.Max(), status.dwTotalPhys);
    EXPECT_EQ(window().PB2.Value(), status.dwTotalPhys - status.dwAvailPhys);
    EXPECT_EQ(window().PB3.Value(), 288 * 1048576LL);
}

TEST_F(ControlsTest, PanelPaintsTheCommonLook) {
    window().ShowPanel(PanelId::FrameSYS);
    const struct {
        const char* what;
        int x, y;
        COLORREF colour;
    } points[] = {
        {"panel ground", 60, 60, RGB(224, 224, 224)},
        {"white card", 3000, 1000 - 200, RGB(255, 255, 255)},
        {"section box", 2200, 960 + 150, RGB(192, 192, 255)},
        {"section rule", 4000, 960 + 127, RGB(128, 128, 255)},
        {"indicator fill", 960, 3150, RGB(255, 0, 0)},
        {"notice-free card", 3000, 2700, RGB(255, 255, 255)},
    };
    for (const auto& p : points) EXPECT_EQ(PixelAt(PanelId::FrameSYS, p.x, p.y), p.colour) << p.what;
    // The state indicator's fill shows through its transparent label, and follows a change.
    window().AttivoSysXp.SetFillColor(Rgb(0, 255, 0));
    EXPECT_EQ(PixelAt(PanelId::FrameSYS, 930, 3210), RGB(0, 255, 0));
    window().AttivoSysXp.SetFillColor(Rgb(255, 0, 0));
    EXPECT_EQ(PixelAt(PanelId::FrameSYS, 930, 3210), RGB(255, 0, 0));
}

TEST_F(ControlsTest, PanelSurfaceFollowsAResize) {
    // The stored surface is made for one size: a larger panel must not show
    // an unpainted strip, and its labels still find their background.
    window().ShowPanel(PanelId::FrameSYS);
    const HWND panel = window().panel(PanelId::FrameSYS).hwnd();
    EXPECT_EQ(PixelAt(PanelId::FrameSYS, 930, 3210), RGB(255, 0, 0));
    const int side = Px(geometry::kPanelSize);
    SetWindowPos(panel, nullptr, 0, 0, side + Px(600), side + Px(600), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(PixelAt(PanelId::FrameSYS, geometry::kPanelSize + 300, 60), RGB(224, 224, 224));
    EXPECT_EQ(PixelAt(PanelId::FrameSYS, 60, geometry::kPanelSize + 300), RGB(224, 224, 224));
    EXPECT_EQ(PixelAt(PanelId::FrameSYS, 930, 3210), RGB(255, 0, 0));
    SetWindowPos(panel, nullptr, 0, 0, side, side, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(PixelAt(PanelId::FrameSYS, 3000, 1000 - 200), RGB(255, 255, 255));
}

// An empty transparent label shows exactly the panel behind it: where it
// first stood, after it moved over other parts of the panel, and after the
// panel's look changed beneath it.
TEST_F(ControlsTest, AnEmptyTransparentLabelShowsThePanelBehindItWhereverItStands) {
    window().ShowPanel(PanelId::FrameSYS);
    const HWND panel = window().panel(PanelId::FrameSYS).hwnd();
    Label& label = window().LabAttivoSysXp;
    label.SetCaption("");
    // The panel's pixels over the label's box, with the label shown and hidden.
    const auto pixels = [&](bool shown) {
        ShowWindow(label.hwnd(), shown ? SW_SHOWNA : SW_HIDE);
        RECT box{};
        GetWindowRect(label.hwnd(), &box);
        MapWindowPoints(nullptr, panel, reinterpret_cast<POINT*>(&box), 2);
        int w = 0, h = 0;
        win32::Bitmap bitmap = testsupport::RenderClient(panel, w, h);
        win32::WindowDC screen(nullptr);
        win32::MemoryDC dc(screen.get());
        win32::SelectScope select(dc.get(), bitmap.get());
        std::vector<COLORREF> colours;
        for (int y = box.top; y < box.bottom; ++y)
            for (int x = box.left; x < box.right; ++x) colours.push_back(GetPixel(dc.get(), x, y));
        return colours;
    };
    const auto expectInvisible = [&](const char* step) {
        const std::vector<COLORREF> shown = pixels(true), bare = pixels(false);
        ShowWindow(label.hwnd(), SW_SHOWNA);
        ASSERT_EQ(shown.size(), bare.size());
        EXPECT_EQ(shown, bare) << step;
        // Both colours of the indicator lie under the label at every step.
        EXPECT_GT(std::set<COLORREF>(bare.begin(), bare.end()).size(), 1u) << step;
    };
    expectInvisible("where it stands");
    RECT box{};
    GetWindowRect(label.hwnd(), &box);
    MapWindowPoints(nullptr, panel, reinterpret_cast<POINT*>(&box), 2);
    for (const int dx : {7, -13}) {
        box.left += dx;
        SetWindowPos(label.hwnd(), nullptr, box.left, box.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        expectInvisible(dx > 0 ? "moved right" : "moved left");
    }
    window().AttivoSysXp.SetFillColor(Rgb(0, 0, 255));
    expectInvisible("over a new fill");
}

TEST_F(ControlsTest, LabelsLieUnderTheWindowedControls) {
    // LabRAM's last row is the first row of PB2: the gauge must show there.
    window().ShowPanel(PanelId::FrameRAM);
    window().PB2.SetMax(100);
    window().PB2.SetValue(0);
    EXPECT_EQ(PixelAt(PanelId::FrameRAM, 1500, 1560), RGB(0, 255, 0));
    EXPECT_EQ(PixelAt(PanelId::FrameRAM, 3300, 1560), RGB(0, 255, 0));
}

TEST_F(ControlsTest, LabelsShowTheirCaptionAndFilledLabelsTheirColour) {
    auto& notice = window().LabelCacheAvviso;
    notice.SetVisible(true);
    window().ShowPanel(PanelId::FrameCACHE);
    EXPECT_EQ(PixelAt(PanelId::FrameCACHE, 3000, 2900), RGB(255, 192, 128));
    notice.SetVisible(false);
    EXPECT_EQ(PixelAt(PanelId::FrameCACHE, 3000, 2900), RGB(255, 255, 255));
}

}  // namespace
}  // namespace optimizer
