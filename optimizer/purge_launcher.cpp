// The two purges and the timers that end their busy period.
#include "activity_log.h"
#include "controller.h"
#include "ramdef.h"
#include "rounding.h"

namespace optimizer {

void Controller::StartBusyPeriod(UINT ms) {
    state_.DefragBusy = true;
    // Counted from now, also when it was already running.
    window_.TimerDefrag.SetInterval(ms);
    window_.TimerDefrag.SetEnabled(true);
}

void Controller::MyDefrag_Click() {
    const std::string path = seams_.programFolder() + "\\Data\\zelram.exe";
    if (state_.AutoNormalPending) state_.AutoNormalPending = false;  // the rule has logged it
    else AddToMonitor("", kKindNormal, kCommandManual);
    std::string error;
    if (!seams_.launcher->Start(path, SW_HIDE, error))
        AddToMonitor("Defrag could not start " + path + ": " + error, kKindFast, kCommandManual);
    // Also after a failed start: the rule must not try again on every tick.
    StartBusyPeriod(kNormalBusyMs);
}

void Controller::MyFastDef_Click() {
    AddToMonitor("", kKindFast, kCommandManual);
    FastDefrag();
    YieldToEvents();
}

void Controller::FastDefrag() {
    const auto megabytes =
        win32::RoundHalfEven(static_cast<double>(metrics::MemStatus.dwTotalPhys) / 1024 / 1024);
    StartBusyPeriod(kFastBusyMs);
    Label& notice = window_.label("LabDeframmenta");
    notice.SetVisible(true);
    // Counted while it runs, on every way out.
    struct Running {
        int& count;
        explicit Running(int& c) : count(++c) {}
        ~Running() { --count; }
    } running(fastPurges_);
    FastPurgeBuffers buffers(*seams_.purgeMemory);
    bool claimed = true;
    std::size_t refused = 0;
    Timer1_Timer();
    for (std::size_t characters : FastPurgeSizes(megabytes)) {
        if (!buffers.Claim(characters)) {
            claimed = false;
            refused = characters;
            break;
        }
        Timer1_Timer();
    }
    if (!claimed) buffers.ReleaseAll();
    notice.SetVisible(false);
    buffers.ReleaseAll();
    if (!claimed)
        AddToMonitor("Fast-Defrag stopped: no memory for a buffer of " + std::to_string(refused * 2 / 1048576) +
                         " MB",
                     kKindFast, kCommandManual);
}

void Controller::TimerDefrag_Timer() {
    window_.TimerDefrag.SetEnabled(false);
    state_.DefragBusy = false;
}

void Controller::TimerStart_Timer() {
    window_.TimerStart.SetEnabled(false);
    state_.DefragBusy = false;
}

}  // namespace optimizer
