// What one sampling tick costs the RAM panel as the user sees it: the window
// shown, the memory readout writing figures that differ from the last tick's
// (so all eight captions change), and every repaint that causes done before
// the next tick. The metrics bench leaves the window hidden and unpainted.
#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench/common/bench_util.h"
#include "metrics/mem_status.h"
#include "optimizer/ramdef.h"

namespace {

// Two sets of figures in turn, so every caption the readout writes changes.
class AlternatingMemory final : public metrics::MemorySource {
public:
    void Read(metrics::MemoryStatus& s) override {
        const std::int64_t mb = 1048576LL, odd = tick_++ % 2;
        s.dwTotalPhys = (4096 + odd) * mb;
        s.dwAvailPhys = (1024 + 512 * odd) * mb;
        s.dwTotalPageFile = (8192 + odd) * mb;
        s.dwAvailPageFile = (2048 + 512 * odd) * mb;
    }

private:
    int tick_ = 0;
};

void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
}

double MicrosPerCall(const std::function<void()>& call, int calls = 200) { return bench::MicrosPerCall(call, calls); }

}  // namespace

int main() {
    optimizer::RamDef window(nullptr);
    if (!window.hwnd()) return 1;
    window.ShowPanel(optimizer::PanelId::FrameRAM);
    ShowWindow(window.hwnd(), SW_SHOWNOACTIVATE);
    UpdateWindow(window.hwnd());
    Pump();

    AlternatingMemory memory;
    metrics::MemoryStatus status;
    metrics::MemoryFigures figures;
    auto paintPending = [&] { RedrawWindow(window.hwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); };
    const double tick = MicrosPerCall([&] {
        metrics::ReadMemoryStatus(window, memory, status, figures);
        paintPending();
    });
    const double labels = MicrosPerCall([&] {
        for (const char* name : {"LabMEMt", "LabMEMf", "LabRAMt", "LabRAM", "LabRAMf", "LabSWAPt", "LabSWAP", "LabSWAPf"})
            InvalidateRect(window.Named<optimizer::Label>(name).hwnd(), nullptr, FALSE);
        paintPending();
    });
    int flip = 0;
    const double captions = MicrosPerCall([&] {
        const std::string text = ++flip % 2 ? "RAM used: 320 MB           62 %" : "RAM used: 321 MB           63 %";
        for (const char* name : {"LabMEMt", "LabMEMf", "LabRAMt", "LabRAM", "LabRAMf", "LabSWAPt", "LabSWAP", "LabSWAPf"})
            window.Named<optimizer::Label>(name).SetCaption(text);
    });
    paintPending();
    const double panel = MicrosPerCall([&] {
        RedrawWindow(window.panel(optimizer::PanelId::FrameRAM).hwnd(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    });

    std::printf("RAM panel shown, per tick (median of 9 runs)\n");
    std::printf("%-48s %9.2f us/tick\n", "ReadMemoryStatus with its repaints", tick);
    std::printf("%-48s %9.2f us/tick\n", "repaint of the 8 memory labels alone", labels);
    std::printf("%-48s %9.2f us/tick\n", "8 caption changes, not yet painted", captions);
    std::printf("%-48s %9.2f us/tick\n", "repaint of the whole panel with its controls", panel);
    return 0;
}
