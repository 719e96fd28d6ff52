// Painting the optimizer window gives back every GDI object it makes, counted
// in the process's handle table, so that a raw call never deleted shows too:
// the window paints every tick for as long as the program runs.
#include <string>

#include "controls/prog_bar.h"
#include "controls/x_graph_meter.h"
#include "tests/optimizer/ramdef_fixture.h"
#include "tests/support/live_gdi_objects.h"
#include "tests/support/window_render.h"
#include "win32/gdi.h"

namespace optimizer {
namespace {

using testsupport::LiveGdiObjects;

class PaintLeakTest : public RamDefTest {
protected:
    // What a tick changes, then the RAM panel and a tweak panel drawn on screen
    // and off screen, each with its children.
    void ChangeAndPaint(int i) {
        std::string caption = "CPU used:   ";
        caption.append(std::to_string(i % 100)).push_back('%');  // not "a" + s + "b": GCC 12 warns falsely
        window().LabCPU.SetCaption(caption);
        window().LabAttivoSysXp.SetCaption(i % 2 ? "Attivo" : "Non Attivo");
        window().AttivoSysXp.SetFillColor(i % 2 ? Rgb(0, 255, 0) : Rgb(255, 0, 0));
        window().PB4.SetValue(i % 101);
        window().gm1.Update(i % 101);
        UpdateWindow(window().hwnd());
        for (PanelId panel : {PanelId::FrameRAM, PanelId::FrameSYS}) {
            int w = 0, h = 0;
            win32::Bitmap shown = testsupport::RenderClient(window().panel(panel).hwnd(), w, h);
        }
    }
};

TEST_F(PaintLeakTest, RepeatedPaintsAfterChangesLeakNoGdiObject) {
    ShowWindow(window().hwnd(), SW_SHOWNOACTIVATE);
    window().ShowPanel(PanelId::FrameSYS);  // the RAM panel lies beneath, shown too
    // The system keeps a few DCs and regions of its own once windows have painted.
    ChangeAndPaint(0);
    ChangeAndPaint(1);
    const long before = LiveGdiObjects();
    ASSERT_GT(before, 0);
    for (int i = 2; i < 40; ++i) ChangeAndPaint(i);
    EXPECT_EQ(LiveGdiObjects(), before);
    window().ShowPanel(PanelId::FrameRAM);
    ShowWindow(window().hwnd(), SW_HIDE);
}

}  // namespace
}  // namespace optimizer
