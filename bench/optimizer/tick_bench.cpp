// What one sampling tick costs at its own pace (a tick every 500 ms, as at the
// High interval), with the window shown on the RAM panel and then hidden, as
// in the tray: the whole tick (memory readout, sampler, labels, gauges, both
// graphs, tray picture and tooltip; the yields excluded), the time it spends
// in its two system readings (the memory status and the processor counters)
// and the time it waits for the taskbar, each timed inside the tick through
// the program's own seams. Its own work is the whole tick less that wait.
// Wine keeps the memory status for about a second, so the readings are timed
// where the tick makes them, never in a tight loop, and the figures are means
// over all ticks: a tick that finds the kept status counts as it comes.
#include <windows.h>

#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

#include "app/startup.h"
#include "bench/common/bench_util.h"
#include "metrics/mem_status.h"
#include "optimizer/controller.h"
#include "optimizer/queued_notify_area.h"
#include "optimizer/ramdef.h"
#include "optimizer/translation.h"
#include "optimizer/tray_icon.h"
#include "win32/content_repaint.h"
#include "win32/do_events.h"

namespace {

using bench::NowSeconds;

constexpr int kTicks = 30;
constexpr int kWarmUpTicks = 2;
constexpr double kPace = 0.5;
constexpr double kOwnWorkGoal = 3;  // times the two readings

// The real notification area, with the time its calls take added up and
// whether they came on the tick's thread: the taskbar answers them in its own
// process, and the thread that calls waits for it.
class TimedNotifyArea final : public optimizer::NotifyArea {
public:
    explicit TimedNotifyArea(DWORD tickThread) : tickThread_(tickThread) {}

    bool Notify(DWORD message, NOTIFYICONDATAA& data) override {
        const double start = NowSeconds();
        const bool ok = optimizer::SystemNotifyArea::Instance().Notify(message, data);
        const double spent = NowSeconds() - start;
        std::lock_guard lock(mutex_);
        if (GetCurrentThreadId() == tickThread_) {
            onTickThread_.seconds += spent;
            ++onTickThread_.calls;
        } else {
            elsewhere_.seconds += spent;
            ++elsewhere_.calls;
        }
        return ok;
    }

    struct Calls {
        double seconds = 0;
        long calls = 0;
    };
    // The calls so far, and a fresh count from here.
    Calls TakeOnTickThread() { return Take(onTickThread_); }
    Calls TakeElsewhere() { return Take(elsewhere_); }

private:
    Calls Take(Calls& calls) {
        std::lock_guard lock(mutex_);
        const Calls taken = calls;
        calls = {};
        return taken;
    }

    const DWORD tickThread_;
    std::mutex mutex_;
    Calls onTickThread_, elsewhere_;
};

// The system's memory status, timed.
class TimedMemorySource final : public metrics::MemorySource {
public:
    void Read(metrics::MemoryStatus& status) override {
        const double start = NowSeconds();
        real_.Read(status);
        seconds += NowSeconds() - start;
    }
    double seconds = 0;

private:
    metrics::SystemMemorySource real_;
};

// The program's own sampler for this system, its queries timed.
class TimedSampler final : public metrics::CpuSampler {
public:
    TimedSampler(std::unique_ptr<metrics::CpuSampler> real, double& seconds) : real_(std::move(real)), seconds_(seconds) {}
    void Initialize() override { real_->Initialize(); }
    std::int32_t Query() override {
        const double start = NowSeconds();
        const std::int32_t load = real_->Query();
        seconds_ += NowSeconds() - start;
        return load;
    }
    void Terminate() override { real_->Terminate(); }

private:
    std::unique_ptr<metrics::CpuSampler> real_;
    double& seconds_;
};

// Waits, letting the window paint what the last tick changed, until `until`.
void PaintAndWait(double until) {
    while (NowSeconds() < until) {
        win32::DoEvents();
        Sleep(5);
    }
}

// Sums over the measured ticks, in seconds.
struct TickSums {
    int ticks = 0;
    double whole = 0, readings = 0, taskbar = 0, paints = 0;
    double waitBetween = 0;    // on the tick's thread, between the ticks
    long taskbarCalls = 0;     // on the tick's thread, in the ticks
    long callsBetween = 0;     // on the tick's thread, between the ticks
    long callsElsewhere = 0;   // on any other thread
    double Mean(double sum) const { return ticks ? sum / ticks * 1e6 : 0; }  // microseconds a tick
};

struct Probes {
    TimedNotifyArea* tray;
    TimedMemorySource* memory;
    double* samplerSeconds;
};

TickSums RunTicks(optimizer::Controller& controller, HWND window, const Probes& probes) {
    TickSums sums;
    double next = NowSeconds() + kPace;
    for (int i = 0; i < kTicks + kWarmUpTicks; ++i) {
        PaintAndWait(next);
        const TimedNotifyArea::Calls between = probes.tray->TakeOnTickThread();
        probes.memory->seconds = *probes.samplerSeconds = 0;
        double start = NowSeconds();
        controller.Timer1_Timer();
        const double whole = NowSeconds() - start;
        const double readings = probes.memory->seconds + *probes.samplerSeconds;
        const TimedNotifyArea::Calls taskbar = probes.tray->TakeOnTickThread();
        start = NowSeconds();
        // The program's paint pass for the controls the tick changed, then any paint the system wants.
        win32::ContentRepaint::PaintPending();
        RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        const double paint = NowSeconds() - start;
        const long elsewhere = probes.tray->TakeElsewhere().calls;
        next += kPace;
        if (i < kWarmUpTicks) continue;
        ++sums.ticks;
        sums.whole += whole;
        sums.readings += readings;
        sums.taskbar += taskbar.seconds;
        sums.taskbarCalls += taskbar.calls;
        sums.callsBetween += between.calls;
        sums.waitBetween += between.seconds;
        sums.callsElsewhere += elsewhere;
        sums.paints += paint;
    }
    return sums;
}

void Report(const char* where, const TickSums& s) {
    const double readings = s.Mean(s.readings), whole = s.Mean(s.whole), taskbar = s.Mean(s.taskbar);
    const double own = whole - taskbar;
    const auto times = [readings](double us) { return readings > 0 ? us / readings : 0.0; };
    const double calls = s.ticks ? static_cast<double>(s.taskbarCalls + s.callsBetween) / s.ticks : 0;
    std::printf("one tick at 500 ms pace, %s (mean of %d ticks)\n", where, s.ticks);
    std::printf("  %-58s %9.1f us\n", "its two readings: memory status + processor counters", readings);
    std::printf("  %-58s %9.1f us   %5.2f x readings\n", "whole tick, yields excluded", whole, times(whole));
    std::printf("  %-58s %9.1f us   %5.2f calls a tick, %.1f us a call\n",
                "  of which waiting for the taskbar on the tick's thread", taskbar,
                s.ticks ? static_cast<double>(s.taskbarCalls) / s.ticks : 0.0,
                s.taskbarCalls ? s.taskbar / static_cast<double>(s.taskbarCalls) * 1e6 : 0.0);
    std::printf("  %-58s %9.1f us   %5.2f x readings (goal <= %.0f x)\n", "  its own work (the rest)", own,
                times(own), kOwnWorkGoal);
    std::printf("  %-58s %9.1f us\n", "the repaints that follow it", s.Mean(s.paints));
    std::printf("  %-58s %9ld\n", "taskbar calls on the tick's thread between ticks", s.callsBetween);
    std::printf("  %-58s %9ld\n", "taskbar calls on other threads", s.callsElsewhere);
    std::printf("tick (%s): own work %.1f x its two readings (goal <= %.0f x, %s); whole tick %.1f x; "
                "waits on the taskbar: ",
                where, times(own), kOwnWorkGoal, times(own) <= kOwnWorkGoal ? "met" : "NOT met", times(whole));
    if (calls > 0)
        std::printf("yes (%.2f calls a tick on its thread, %.1f us a tick inside them)\n", calls,
                    taskbar + s.Mean(s.waitBetween));
    else
        std::printf("no\n");
}

}  // namespace

int main() {
    optimizer::RamDef window(nullptr);
    if (!window.hwnd()) return 1;
    optimizer::TranslateCaptions(window);
    window.ShowPanel(optimizer::PanelId::FrameRAM);
    ShowWindow(window.hwnd(), SW_SHOWNOACTIVATE);

    TimedNotifyArea tray(GetCurrentThreadId());
    TimedMemorySource memory;
    double samplerSeconds = 0;
    // Behind the queue, as the program's own notification area is: the calls
    // that still reach the taskbar on the tick's thread are the tick's waits.
    optimizer::QueuedNotifyArea queued(tray);
    optimizer::ControllerSeams seams;
    seams.yield = [] {};  // the yields are not the tick's own work
    seams.notifyArea = &queued;
    seams.memory = &memory;
    // The optimizer window's own start-up, as the program runs it.
    app::StartupSeams startup;
    startup.raisePriorities = [] {};
    startup.makeSampler = [&samplerSeconds](bool nt) -> std::unique_ptr<metrics::CpuSampler> {
        return std::make_unique<TimedSampler>(metrics::MakeCpuSampler(nt), samplerSeconds);
    };
    app::Optimizer program(std::move(seams), {}, std::move(startup));
    program.Attach(window);
    program.RamDef_Load();
    optimizer::Controller& controller = program.controller();
    window.Timer1.SetEnabled(false);  // ticks come from here, on the clock below
    window.Option3.SetValue(true);
    UpdateWindow(window.hwnd());

    const Probes probes{&tray, &memory, &samplerSeconds};
    const TickSums shown = RunTicks(controller, window.hwnd(), probes);
    ShowWindow(window.hwnd(), SW_HIDE);
    const TickSums hidden = RunTicks(controller, window.hwnd(), probes);
    Report("shown on the RAM panel", shown);
    Report("hidden in the tray", hidden);
    controller.Stop();
    return 0;
}
