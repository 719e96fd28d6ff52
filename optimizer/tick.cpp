// The sampling tick, the automatic purge rule and the option handlers.
#include <algorithm>

#include "controls/prog_bar.h"
#include "controls/x_graph_meter.h"
#include "optimizer/activity_log.h"
#include "optimizer/controller.h"
#include "optimizer/ramdef.h"
#include "optimizer/tray_levels.h"
#include "win32/rounding.h"

namespace optimizer {

namespace {

// Physical memory in use, in percent; a total of 0 shows 0 %.
std::int32_t RamLoadOf(const metrics::MemoryStatus& s) {
    const double hundredth = static_cast<double>(s.dwTotalPhys) / 100;
    if (hundredth <= 0) return 0;
    const double used = static_cast<double>(s.dwTotalPhys - s.dwAvailPhys) / hundredth;
    return static_cast<std::int32_t>(win32::RoundHalfEven(std::clamp(used, -1e9, 1e9)));
}

struct IntervalRow {
    OptionButton& (*option)(RamDef&);
    UINT ms;
    const char* cpuCaption;
    const char* ramCaption;
};

constexpr IntervalRow kIntervals[] = {
    {[](RamDef& w) -> OptionButton& { return w.Option1; }, 1500, "CPU load / 90 sec.", "RAM load / 90 sec."},
    {[](RamDef& w) -> OptionButton& { return w.Option2; }, 1000, "CPU load / 60 sec.", "RAM load / 60 sec."},
    {[](RamDef& w) -> OptionButton& { return w.Option3; }, 500, "CPU load / 30 sec.", "RAM load / 30 sec."},
};

}  // namespace

void Controller::Timer1_Timer() {
    // A fast purge ticks on after a close that came in one of its yields: with
    // the sampler gone, the tick would report a failure that never happened.
    if (stopped_) return;
    RamDef& w = window_;
    w.LabAggiorna.SetVisible(false);
    metrics::ReadMemoryStatus(w, *seams_.memory, metrics::MemStatus, metrics::MemFigures);
    state_.RamLoad = RamLoadOf(metrics::MemStatus);

    const std::int32_t load = state_.CpuSampler ? state_.CpuSampler->Query() : -1;
    if (load == -1) {
        // Stopped first, so that no tick runs while the message is up.
        w.Timer1.SetEnabled(false);
        w.LabCPU.SetCaption(":-(");
        seams_.messages->Show(w.hwnd(), "Error while retrieving CPU usage", win32::kAppTitle, MB_OK);
    } else {
        w.LabCPU.SetCaption("CPU used:    " + std::to_string(load) + "%");
        w.PB4.SetValue(load);
        state_.CpuLoad = load;
        w.gm1.SetForeColor(CpuGraphColour(state_.CpuLoad));
        w.gm1.Update(state_.CpuLoad);
        w.gm2.SetForeColor(RamGraphColour(state_.RamLoad));
        w.gm2.Update(state_.RamLoad);
        if (w.Option5.Value()) {
            ShowTrayPicture(seams_.pictures->Cpu(CpuImage(state_.CpuLoad)));
            YieldToEvents();
            UpdateTray();
            YieldToEvents();
        }
        YieldToEvents();
        YieldToEvents();
    }
    if (w.Option4.Value()) {
        state_.RamLoad = std::clamp(state_.RamLoad, 0, 100);
        ShowTrayPicture(seams_.pictures->Memory(MemoryLevel(state_.RamLoad)));
        YieldToEvents();
        UpdateTray();
        YieldToEvents();
    }
    if (state_.DefragBusy) return;
    // A purge holds its memory until it ends, even past its busy period: no
    // second purge may start on top of it.
    if (PurgeRunning()) return;
    if (AutoDefragOn() && state_.DefragMode == kFastDefrag) AutoFastDefrag();
    if (AutoDefragOn() && state_.DefragMode == kNormalDefrag) AutoDefrag();
}

bool Controller::RuleHolds() {
    if (state_.RamLoad >= 95) return false;
    const int cpuThreshold = window_.SliderCPU.Value();
    const int ramThreshold = window_.SliderRAM.Value();
    return state_.CpuLoad < cpuThreshold && state_.RamLoad > ramThreshold;
}

void Controller::AutoFastDefrag() {
    if (!RuleHolds()) return;
    AddToMonitor("", kKindFast, kCommandAutomatic);
    FastDefrag();
    YieldToEvents();
}

void Controller::AutoDefrag() {
    if (!RuleHolds()) return;
    AddToMonitor("", kKindNormal, kCommandAutomatic);
    state_.AutoNormalPending = true;
    MyDefrag_Click();
}

void Controller::ApplyOptions() {
    RamDef& w = window_;
    const int ram = w.SliderRAM.Value(), cpu = w.SliderCPU.Value();
    w.Lab_cfg_RAM.SetCaption(std::to_string(ram) + " %");
    w.Lab_cfg_CPU.SetCaption(std::to_string(cpu) + " %");

    const bool off = !AutoDefragOn();
    w.mnuSysTray.SetChecked(TrayEntry::mnuDisDef, off);
    w.Lab_cfg_RAM.SetEnabled(!off);
    w.SliderRAM.SetEnabled(!off);
    w.Lab_cfg_CPU.SetEnabled(!off);
    w.SliderCPU.SetEnabled(!off);

    for (const IntervalRow& row : kIntervals) {
        if (!row.option(w).Value()) continue;
        // Only the interval: a stopped tick stays stopped. Setting the same one
        // again would restart the count, so a slider dragged for long would hold the tick off.
        if (w.Timer1.Interval() != row.ms) w.Timer1.SetInterval(row.ms);
        w.LabCaricoCPU.SetCaption(row.cpuCaption);
        w.LabCaricoRAM.SetCaption(row.ramCaption);
        break;
    }
    state_.DefragMode = w.Option6.Value() ? kFastDefrag : kNormalDefrag;
}

void Controller::Check2_Click() {
    AddToMonitor(AutoDefragOn() ? "---- Automatic Defrag ACTIVATED ----" : "---- Automatic Defrag NOT ACTIVATED -----",
                 kKindFast, kCommandManual);
    ApplyOptions();
}

void Controller::mnuDisDef_Click() {
    // The change of Check2 runs its own handler, which logs and sets the mark.
    window_.Check2.SetValue(window_.mnuSysTray.Checked(TrayEntry::mnuDisDef) ? 1 : 0);
}

}  // namespace optimizer
