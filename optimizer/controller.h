#pragma once
// The optimizer controller: the sampling tick with the automatic purge rule,
// the option handlers, the two purges with their busy period, the activity log
// and the tray icon, all working on one optimizer window. It answers the
// window's events with handlers of their form names (Timer1_Timer, MyDefrag_Click...).
#include <functional>
#include <memory>
#include <string>

#include "metrics/mem_status.h"
#include "optimizer/fast_purge.h"
#include "optimizer/machine.h"
#include "optimizer/optimizer_state.h"
#include "optimizer/option_controls.h"
#include "optimizer/process_end_watch.h"
#include "optimizer/tray_icon.h"
#include "optimizer/tray_pictures.h"
#include "store/option_store.h"
#include "store/registry.h"
#include "win32/beeper.h"
#include "win32/event.h"
#include "win32/local_clock.h"
#include "win32/message_box.h"
#include "win32/process_launcher.h"

namespace optimizer {

class RamDef;

// The machine, and what only the controller has: the purge buffers, the tray
// pictures and the saved notice. Each unset part is the real one.
struct ControllerSeams : Machine {
    FastPurgeMemory* purgeMemory = nullptr;
    TrayPictures* pictures = nullptr;
    std::function<void()> showNotice;  // "Options have been Saved!" shown; nothing when unset
};

class Controller {
public:
    static constexpr UINT kNormalBusyMs = 20000, kFastBusyMs = 10000;

    explicit Controller(RamDef& window, ControllerSeams seams = {});
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;
    ~Controller();

    OptimizerState& state() { return state_; }
    TrayIcon& tray() { return tray_; }

    // The controller's steps of the optimizer window's start-up, in its order.
    void BeginSampling(std::unique_ptr<metrics::CpuSampler> sampler);  // CpuSampler, Initialize
    void StartTick();              // LabAggiorna shown, Timer1 running
    void HoldOffAutomaticPurge();  // DefragBusy, TimerStart running
    void ShowFirstFigures();       // the memory status read and shown
    void PrepareGraphs();          // Max 100, BarWidth 2 on both graphs
    void ShowTrayIcon();           // the icon added with Pic1's picture
    void YieldToEvents();
    // Takes the tray icon away, stops the tick and ends the sampler.
    void Stop();

    // The tick and the rule.
    void Timer1_Timer();
    void ApplyOptions();
    void AutoFastDefrag();
    void AutoDefrag();
    void Check2_Click();
    void mnuDisDef_Click();

    // The purges and the busy period.
    void MyDefrag_Click();
    void MyFastDef_Click();
    void FastDefrag();
    void TimerDefrag_Timer();
    void TimerStart_Timer();

    // The option files and the start-with-Windows entry.
    store::OptionStore& options() { return options_; }
    void MySalva_Click();
    void Check1_Click();

    // The activity log.
    void AddToMonitor(const std::string& text, int kind, int command);
    void MyDelListMonitor_Click();

private:
    bool AutoDefragOn();
    bool RuleHolds();
    void ShowTrayPicture(const win32::PicturePtr& picture);
    void UpdateTray();
    void StartBusyPeriod(UINT ms);
    // A purge tool started here still runs, or a fast purge runs: no other purge may start.
    bool PurgeRunning();
    // The purge buttons and tray menu entries, greyed while a purge runs.
    void ShowPurgeEntries();

    RamDef& window_;
    ControllerSeams seams_;
    OptimizerState state_;
    TrayIcon tray_;
    std::unique_ptr<TrayPictures> ownPictures_;
    FormOptionControls optionControls_;
    store::OptionStore options_;
    int fastPurges_ = 0;  // a fast purge running (a second one cannot nest through its yields)
    bool started_ = false;
    bool stopped_ = false;  // shut down: the sampler is gone, and no tick may run after it
    ProcessEndWatch toolWatch_{[this] { ShowPurgeEntries(); }};  // the purge tool last started
    win32::Connections connections_;  // the window's events it answers; last, so they end first
};

}  // namespace optimizer
