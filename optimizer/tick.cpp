// The sampling tick, the automatic purge rule and the option handlers.
#include <algorithm>

#include "activity_log.h"
#include "controller.h"
#include "prog_bar.h"
#include "ramdef.h"
#include "rounding.h"
#include "tray_levels.h"
#include "x_graph_meter.h"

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
    const char* option;
    UINT ms;
    const char* cpuCaption;
    const char* ramCaption;
};

constexpr IntervalRow kIntervals[] = {
    {"Option1", 1500, "CPU load / 90 sec.", "RAM load / 90 sec."},
    {"Option2", 1000, "CPU load / 60 sec.", "RAM load / 60 sec."},
    {"Option3", 500, "CPU load / 30 sec.", "RAM load / 30 sec."},
};

}  // namespace

void Controller::Timer1_Timer() {
    // A fast purge ticks on after a close that came in one of its yields: with
    // the sampler gone, the tick would report a failure that never happened.
    if (stopped_) return;
    RamDef& w = window_;
    w.label("LabAggiorna").SetVisible(false);
    metrics::ReadMemoryStatus(w, *seams_.memory, metrics::MemStatus, metrics::MemFigures);
    state_.RamLoad = RamLoadOf(metrics::MemStatus);

    const std::int32_t load = state_.CpuSampler ? state_.CpuSampler->Query() : -1;
    if (load == -1) {
        // Stopped first, so that no tick runs while the message is up.
        w.Timer1.SetEnabled(false);
        w.label("LabCPU").SetCaption(":-(");
        seams_.messages->Show(w.hwnd(), "Error while retrieving CPU usage", kAppTitle, MB_OK);
    } else {
        w.label("LabCPU").SetCaption("CPU used:    " + std::to_string(load) + "%");
        w.gauge("PB4").SetValue(load);
        state_.CpuLoad = load;
        w.graph("gm1").SetForeColor(CpuGraphColour(state_.CpuLoad));
        w.graph("gm1").Update(state_.CpuLoad);
        w.graph("gm2").SetForeColor(RamGraphColour(state_.RamLoad));
        w.graph("gm2").Update(state_.RamLoad);
        if (w.option("Option5").Value()) {
            ShowTrayPicture(seams_.pictures->Cpu(CpuImage(state_.CpuLoad)));
            YieldToEvents();
            UpdateTray();
            YieldToEvents();
        }
        YieldToEvents();
        YieldToEvents();
    }
    if (w.option("Option4").Value()) {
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
    const int cpuThreshold = window_.slider("SliderCPU").Value();
    const int ramThreshold = window_.slider("SliderRAM").Value();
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
    const int ram = w.slider("SliderRAM").Value(), cpu = w.slider("SliderCPU").Value();
    w.label("Lab_cfg_RAM").SetCaption(std::to_string(ram) + " %");
    w.label("Lab_cfg_CPU").SetCaption(std::to_string(cpu) + " %");

    const bool off = !AutoDefragOn();
    w.mnuSysTray.SetChecked("mnuDisDef", off);
    w.label("Lab_cfg_RAM").SetEnabled(!off);
    w.slider("SliderRAM").SetEnabled(!off);
    w.label("Lab_cfg_CPU").SetEnabled(!off);
    w.slider("SliderCPU").SetEnabled(!off);

    for (const IntervalRow& row : kIntervals) {
        if (!w.option(row.option).Value()) continue;
        // Only the interval: a stopped tick stays stopped. Setting the same one
        // again would restart the count, so a slider dragged for long would hold the tick off.
        if (w.Timer1.Interval() != row.ms) w.Timer1.SetInterval(row.ms);
        w.label("LabCaricoCPU").SetCaption(row.cpuCaption);
        w.label("LabCaricoRAM").SetCaption(row.ramCaption);
        break;
    }
    state_.DefragMode = w.option("Option6").Value() ? kFastDefrag : kNormalDefrag;
}

void Controller::Check2_Click() {
    AddToMonitor(AutoDefragOn() ? "---- Automatic Defrag ACTIVATED ----" : "---- Automatic Defrag NOT ACTIVATED -----",
                 kKindFast, kCommandManual);
    ApplyOptions();
}

void Controller::mnuDisDef_Click() {
    // The change of Check2 runs its own handler, which logs and sets the mark.
    window_.check("Check2").SetValue(window_.mnuSysTray.Checked("mnuDisDef") ? 1 : 0);
}

}  // namespace optimizer
