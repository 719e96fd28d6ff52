// The two purges and the timers that end their busy period.
#include "controls/my_button.h"
#include "optimizer/activity_log.h"
#include "optimizer/controller.h"
#include "optimizer/ramdef.h"
#include "win32/rounding.h"

namespace optimizer {

void Controller::StartBusyPeriod(UINT ms) {
    state_.DefragBusy = true;
    // Counted from now, also when it was already running.
    window_.TimerDefrag.SetInterval(ms);
    window_.TimerDefrag.SetEnabled(true);
}

// Purges piled on each other make memory scarcer, not freer: while one runs,
// whatever asks for another (a button, the tray menu, the rule) starts nothing.
bool Controller::PurgeRunning() { return fastPurges_ > 0 || toolWatch_.Running(); }

void Controller::ShowPurgeEntries() {
    const bool free = !PurgeRunning();
    for (controls::MyButton* button : {&window_.MyFastDef, &window_.MyDefrag})
        if (button->Enabled() != free) button->SetEnabled(free);
    for (TrayEntry entry : {TrayEntry::mnuFastDef, TrayEntry::mnuDefrag}) window_.mnuSysTray.SetEnabled(entry, free);
}

void Controller::MyDefrag_Click() {
    const bool automatic = state_.AutoNormalPending;  // the rule has logged it
    state_.AutoNormalPending = false;
    if (PurgeRunning()) return;
    const std::string path = seams_.programFolder() + "\\Data\\zelram.exe";
    if (!automatic) AddToMonitor("", kKindNormal, kCommandManual);
    std::string error;
    win32::UniqueHandle tool = seams_.launcher->Start(path, SW_HIDE, error);
    const bool started = static_cast<bool>(tool);
    if (started) {
        toolWatch_.Watch(std::move(tool));
        ShowPurgeEntries();
    } else {
        AddToMonitor("Defrag could not start " + path + ": " + error, kKindFast, kCommandManual);
    }
    // Also after a failed start: the rule must not try again on every tick.
    StartBusyPeriod(kNormalBusyMs);
    // A user who asked is told why nothing happens; the rule only logs, or a
    // box would come back with every busy period.
    if (!started && !automatic)
        seams_.messages->Show(window_.hwnd(), "Korvane could not start the purge tool \"" + path + "\": " + error,
                              win32::kAppTitle, MB_OK | MB_ICONEXCLAMATION);
}

void Controller::MyFastDef_Click() {
    if (PurgeRunning()) return;
    AddToMonitor("", kKindFast, kCommandManual);
    FastDefrag();
    YieldToEvents();
}

void Controller::FastDefrag() {
    const auto megabytes =
        win32::RoundHalfEven(static_cast<double>(metrics::MemStatus.dwTotalPhys) / 1024 / 1024);
    StartBusyPeriod(kFastBusyMs);
    Label& notice = window_.LabDeframmenta;
    notice.SetVisible(true);
    // Counted, and the purge entries greyed, while it runs, on every way out.
    struct Running {
        Controller& c;
        explicit Running(Controller& controller) : c(controller) {
            ++c.fastPurges_;
            c.ShowPurgeEntries();
        }
        ~Running() {
            --c.fastPurges_;
            c.ShowPurgeEntries();
        }
    } running(*this);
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
