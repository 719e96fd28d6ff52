// What one sampling tick costs at its own pace (a tick every 500 ms, as at the
// High interval): the whole tick on the shown RAM panel (memory readout,
// sampler, labels, gauges, both graphs, tray picture and tooltip; the yields
// excluded) against the two system readings alone, the memory status and the
// processor counters, taken at the same pace in the same run. Wine keeps the
// memory status for about a second, so a tight loop would time a cache.
#include <windows.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "app/startup.h"
#include "bench/common/bench_util.h"
#include "metrics/os_family.h"
#include "optimizer/controller.h"
#include "optimizer/ramdef.h"
#include "optimizer/translation.h"
#include "optimizer/tray_icon.h"
#include "win32/do_events.h"

namespace {

using bench::NowSeconds;

// The real notification area, with the time its calls take added up: the
// taskbar answers them in its own process, and the tick waits for it.
class TimedNotifyArea final : public optimizer::NotifyArea {
public:
    bool Notify(DWORD message, NOTIFYICONDATAA& data) override {
        const double start = NowSeconds();
        const bool ok = optimizer::SystemNotifyArea::Instance().Notify(message, data);
        seconds += NowSeconds() - start;
        return ok;
    }
    double seconds = 0;
};

// Waits, letting the window paint what the last tick changed, until `until`.
void PaintAndWait(double until) {
    while (NowSeconds() < until) {
        win32::DoEvents();
        Sleep(5);
    }
}

}  // namespace

int main() {
    constexpr int kTicks = 20;
    constexpr double kPace = 0.5;

    optimizer::RamDef window(nullptr);
    if (!window.hwnd()) return 1;
    optimizer::TranslateCaptions(window);
    window.ShowPanel(optimizer::PanelId::FrameRAM);
    ShowWindow(window.hwnd(), SW_SHOWNOACTIVATE);

    optimizer::ControllerSeams seams;
    seams.yield = [] {};  // the yields are not the tick's own work
    TimedNotifyArea tray;
    seams.notifyArea = &tray;
    // The optimizer window's own start-up, as the program runs it.
    app::StartupSeams startup;
    startup.raisePriorities = [] {};
    app::Optimizer program(std::move(seams), {}, std::move(startup));
    program.Attach(window);
    program.RamDef_Load();
    optimizer::Controller& controller = program.controller();
    window.Timer1.SetEnabled(false);  // ticks come from here, on the clock below
    window.Option3.SetValue(true);
    UpdateWindow(window.hwnd());

    auto readingsSampler = metrics::MakeCpuSampler(metrics::IsWinNT());
    readingsSampler->Initialize();

    std::vector<double> ticks, readings, paints, trayWaits, withoutTray;
    double next = NowSeconds() + kPace;
    for (int i = 0; i < kTicks + 2; ++i) {
        PaintAndWait(next);
        double start = NowSeconds();
        tray.seconds = 0;
        controller.Timer1_Timer();
        if (i >= 2) ticks.push_back((NowSeconds() - start) * 1e6);
        if (i >= 2) trayWaits.push_back(tray.seconds * 1e6);
        if (i >= 2) withoutTray.push_back(ticks.back() - trayWaits.back());
        start = NowSeconds();
        RedrawWindow(window.hwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        if (i >= 2) paints.push_back((NowSeconds() - start) * 1e6);
        // The bare readings half a pace later: neither finds the other's cached status.
        PaintAndWait(next + kPace / 2);
        start = NowSeconds();
        MEMORYSTATUSEX ex{};
        ex.dwLength = sizeof ex;
        GlobalMemoryStatusEx(&ex);
        readingsSampler->Query();
        if (i >= 2) readings.push_back((NowSeconds() - start) * 1e6);
        next += kPace;
    }
    const double tick = bench::Median(ticks), bare = bench::Median(readings);
    std::printf("one tick at 500 ms pace, window shown on the RAM panel (median of %d)\n", kTicks);
    std::printf("  %-52s %9.1f us\n", "memory status + processor counters (baseline)", bare);
    std::printf("  %-52s %9.1f us   %5.2fx baseline (goal: 3 or less)\n", "tick, yields excluded", tick,
                bare > 0 ? tick / bare : 0.0);
    const double rest = bench::Median(withoutTray);
    std::printf("  %-52s %9.1f us\n", "  of which waiting for the taskbar (tray update)", bench::Median(trayWaits));
    std::printf("  %-52s %9.1f us   %5.2fx baseline\n", "  the rest of the tick", rest, bare > 0 ? rest / bare : 0.0);
    std::printf("  %-52s %9.1f us\n", "the repaints that follow it", bench::Median(paints));
    controller.Stop();
    return 0;
}
