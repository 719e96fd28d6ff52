// A tick as the screen sees it: only the controls whose figures changed are
// drawn again, a tick that changes nothing leaves nothing to draw, and ten
// thousand ticks leave no GDI object behind.
#include <set>
#include <string>

#include "tests/optimizer/controller_fixture.h"
#include "tests/support/live_gdi_objects.h"
#include "tests/support/pending_repaint.h"

namespace optimizer::testing {
namespace {

using testsupport::ClientIn;
using testsupport::Covers;
using testsupport::IsEmpty;
using testsupport::PendingRepaint;

class TickOnScreen : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        window->ShowPanel(PanelId::FrameRAM);
        ShowWindow(window->hwnd(), SW_SHOWNOACTIVATE);
        GiveSampler();
    }
    // Enough equal ticks for both graphs to show nothing but the same column.
    void Steady(int ramLoad, int cpuLoad) {
        SetLoads(ramLoad, cpuLoad);
        for (int i = 0; i < 80; ++i) Tick();
        testsupport::ValidateAll(window->hwnd());
        ASSERT_TRUE(IsEmpty(PendingRepaint(window->hwnd()).get()));
    }
    // The part of the window that the controls named cover.
    win32::Region Places(const std::set<std::string>& names) {
        win32::Region all(CreateRectRgn(0, 0, 0, 0));
        for (const auto& name : names) {
            const RECT r = ClientIn(window->ControlWindow(name), window->hwnd());
            win32::Region one(CreateRectRgnIndirect(&r));
            CombineRgn(all.get(), all.get(), one.get(), RGN_OR);
        }
        return all;
    }
    // Every named control is to be drawn again, and nothing outside them.
    void ExpectPendingExactly(const std::set<std::string>& names) {
        win32::Region pending = PendingRepaint(window->hwnd());
        for (const auto& name : names)
            EXPECT_TRUE(Covers(pending.get(), ClientIn(window->ControlWindow(name), window->hwnd()))) << name;
        win32::Region outside(CreateRectRgn(0, 0, 0, 0));
        win32::Region places = Places(names);
        EXPECT_EQ(CombineRgn(outside.get(), pending.get(), places.get(), RGN_DIFF), NULLREGION)
            << "something else is drawn again too";
    }
};

TEST_F(TickOnScreen, SameFiguresLeaveNothingToDraw) {
    Steady(40, 10);
    Tick();
    EXPECT_TRUE(IsEmpty(PendingRepaint(window->hwnd()).get()));
}

TEST_F(TickOnScreen, NewProcessorLoadRedrawsItsLabelGaugeAndGraphOnly) {
    Steady(40, 10);
    SetCpu(30);
    Tick();
    ExpectPendingExactly({"LabCPU", "PB4", "gm1"});
}

TEST_F(TickOnScreen, NewMemoryLoadRedrawsTheChangedMemoryFiguresOnly) {
    Steady(40, 10);
    memory.SetLoad(48);  // a bar two pixels taller
    Tick();
    // The page file and the total stay as they were.
    ExpectPendingExactly({"LabRAM", "LabRAMf", "LabMEMf", "PB2", "gm2"});
}

// Hidden in the tray, the ticks keep every figure but ask nothing of the
// screen; shown again, the window is drawn whole, so every figure of the
// hidden ticks comes on screen.
TEST_F(TickOnScreen, HiddenTicksAskForNoDrawingAndShowingDrawsEveryFigureAnew) {
    Steady(40, 10);
    ShowWindow(window->hwnd(), SW_HIDE);
    SetCpu(30);
    memory.SetLoad(48);
    Tick();
    EXPECT_EQ(window->Named<optimizer::Label>("LabCPU").Caption(), "CPU used:    30%");
    ShowWindow(window->hwnd(), SW_SHOWNOACTIVATE);
    win32::Region pending = PendingRepaint(window->hwnd());
    for (const char* name : {"LabCPU", "PB4", "gm1", "LabRAM", "LabRAMf", "LabMEMf", "PB2", "gm2"})
        EXPECT_TRUE(Covers(pending.get(), ClientIn(window->ControlWindow(name), window->hwnd()))) << name;
}

TEST_F(TickOnScreen, TenThousandTicksLeaveNoGdiObjectBehind) {
    Start();
    window->Named<optimizer::Label>("LabAggiorna").SetVisible(false);
    // Every processor picture and every figure shown once before counting.
    auto loads = [&](int i) { SetLoads(30 + i % 50, i % 101); };
    for (int i = 0; i < 202; ++i) {
        loads(i);
        Tick();
    }
    UpdateWindow(window->hwnd());
    const long before = testsupport::LiveGdiObjects();
    ASSERT_GT(before, 0);
    for (int i = 0; i < 10000; ++i) {
        loads(i);
        Tick();
        if (i % 50 == 0) UpdateWindow(window->hwnd());  // the paints that follow the ticks
    }
    UpdateWindow(window->hwnd());
    EXPECT_EQ(testsupport::LiveGdiObjects(), before);
    EXPECT_LE(window->Named<optimizer::ListBox>("ListMonitor").ListCount(), 10000);
}

}  // namespace
}  // namespace optimizer::testing
