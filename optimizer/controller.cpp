// The controller's set-up, start and stop, its seams, the activity log and the tray icon.
#include "optimizer/controller.h"

#include <algorithm>

#include "controls/my_button.h"
#include "controls/x_graph_meter.h"
#include "optimizer/activity_log.h"
#include "optimizer/ramdef.h"
#include "store/start_with_windows.h"
#include "win32/do_events.h"
#include "win32/program_path.h"

namespace optimizer {

namespace {

// Takes the seams by value, fills each unset part and returns the filled set.
ControllerSeams WithDefaults(ControllerSeams s) {
    // Assigning through the Machine base fills only the inherited fields via RealWhereUnset,
    // leaving purgeMemory, pictures and showNotice as they were passed.
    static_cast<Machine&>(s) = RealWhereUnset(s);
    if (!s.purgeMemory) s.purgeMemory = &SystemFastPurgeMemory::Instance();
    return s;
}

store::OptionStoreSeams OptionSeams(const ControllerSeams& s, RamDef& window) {
    // An unset notice becomes a no-op, and the owner lambda reads the window's handle at each call
    // rather than now.
    return {.messages = s.messages,
            .beeper = s.beeper,
            .yield = s.yield,
            .showNotice = s.showNotice ? s.showNotice : [] {},
            .programFolder = s.programFolder,
            .owner = [&window] { return window.hwnd(); },
            .files = s.files};
}

}  // namespace

// Member order matters: seams_ is filled before tray_ dereferences notifyArea, and before options_
// gets seams derived from it.
Controller::Controller(RamDef& window, ControllerSeams seams)
    : window_(window),
      seams_(WithDefaults(std::move(seams))),
      tray_(*seams_.notifyArea),
      optionControls_(window),
      options_(optionControls_, OptionSeams(seams_, window)) {
    // Without a supplied picture source, the controller owns one and points the seam at it, so
    // seams_.pictures is set from here on.
    if (!seams_.pictures) {
        ownPictures_ = std::make_unique<IconTrayPictures>();
        seams_.pictures = ownPictures_.get();
    }
    // The handlers the controller answers; they end with it.
    RamDef& w = window_;
    // Each handler is wrapped as a member-pointer call on this, and its connection is stored so
    // that it ends with the controller.
    const auto connect = [this](win32::Event<>& event, void (Controller::*handler)()) {
        connections_.push_back(event.Connect([this, handler] { (this->*handler)(); }));
    };
    connect(w.Timer1_Timer, &Controller::Timer1_Timer);
    connect(w.TimerDefrag_Timer, &Controller::TimerDefrag_Timer);
    connect(w.TimerStart_Timer, &Controller::TimerStart_Timer);
    // Option4 and Option5 are not connected here; only the interval and purge-kind buttons and
    // both sliders reapply the options.
    for (OptionButton* option : {&w.Option1, &w.Option2, &w.Option3, &w.Option6, &w.Option7})
        connect(option->Click, &Controller::ApplyOptions);
    connect(w.SliderRAM.Change, &Controller::ApplyOptions);
    connect(w.SliderCPU.Change, &Controller::ApplyOptions);
    connect(w.Check1.Click, &Controller::Check1_Click);
    connect(w.Check2.Click, &Controller::Check2_Click);
    connect(w.mnuDisDef_Click, &Controller::mnuDisDef_Click);
    connect(w.MyDefrag.Click, &Controller::MyDefrag_Click);
    connect(w.mnuDefrag_Click, &Controller::MyDefrag_Click);
    connect(w.MyFastDef.Click, &Controller::MyFastDef_Click);
    connect(w.mnuFastDef_Click, &Controller::MyFastDef_Click);
    connect(w.MyDelListMonitor.Click, &Controller::MyDelListMonitor_Click);
    connect(w.MySalva.Click, &Controller::MySalva_Click);
}

// Stop does nothing unless one of the start-up steps has set started_.
Controller::~Controller() { Stop(); }

void Controller::BeginSampling(std::unique_ptr<metrics::CpuSampler> sampler) {
    // A null sampler is accepted and is then neither initialized nor terminated.
    started_ = true;
    stopped_ = false;
    state_.CpuSampler = std::move(sampler);
    if (state_.CpuSampler) state_.CpuSampler->Initialize();
}

void Controller::StartTick() {
    started_ = true;
    // A tick that comes during the start-up's yields finds the rule held off
    // already: no automatic purge before the grace period has even begun.
    state_.DefragBusy = true;
    // "Allineamento dati in corso......" until the first tick.
    window_.LabAggiorna.SetVisible(true);
    window_.Timer1.SetEnabled(true);
}

void Controller::HoldOffAutomaticPurge() {
    state_.DefragBusy = true;
    window_.TimerStart.SetEnabled(true);
}

void Controller::ShowFirstFigures() {
    metrics::ReadMemoryStatus(window_, *seams_.memory, metrics::MemStatus, metrics::MemFigures);
}

void Controller::PrepareGraphs() {
    for (controls::XGraphMeter* graph : {&window_.gm1, &window_.gm2}) {
        graph->SetMax(100);
        graph->SetBarWidth(2);
    }
}

void Controller::ShowTrayIcon() {
    started_ = true;
    const auto& picture = window_.Pic1().Picture();
    tray_.SysTray(window_.Pic1().hwnd(), picture ? picture->icon() : nullptr);
}

void Controller::Stop() {
    // Guarded by started_, so a second Stop, including the destructor's, is a no-op.
    if (!started_) return;
    started_ = false;
    stopped_ = true;
    // The icon goes and the tick stops before the sampler is terminated and dropped.
    tray_.Remove();
    window_.Timer1.SetEnabled(false);
    if (state_.CpuSampler) {
        state_.CpuSampler->Terminate();
        state_.CpuSampler.reset();
    }
}

void Controller::YieldToEvents() { seams_.yield(); }

void Controller::MySalva_Click() { options_.SaveOptions(); }

void Controller::Check1_Click() {
    store::StartWithWindows(window_.Check1.Value(), *seams_.registry, *seams_.messages, window_.hwnd(),
                            seams_.programFile());
}

void Controller::AddToMonitor(const std::string& text, int kind, int command) {
    ListBox& list = window_.ListMonitor;
    // The oldest lines go first once the log is full.
    while (list.ListCount() >= kMaxLogLines) list.RemoveItem(0);
    // The line shows the loads last stored in state_, not fresh samples.
    const std::string line = LogLine(seams_.clock->Now(), text, kind, command, state_.RamLoad, state_.CpuLoad);
    list.AddItem(line);
    FitLogExtent(list.hwnd(), line);
}

void Controller::MyDelListMonitor_Click() {
    ListBox& list = window_.ListMonitor;
    list.Clear();
    // Clearing also resets the extent to zero, so FitLogExtent widens again from the first new
    // line.
    SendMessageA(list.hwnd(), LB_SETHORIZONTALEXTENT, 0, 0);
}

// A greyed box (2, from a hand-edited option file) counts as on, everywhere alike:
// the tooltip, the sliders, the log and the rule never disagree.
bool Controller::AutoDefragOn() { return window_.Check2.Value() != 0; }

void Controller::ShowTrayPicture(const win32::PicturePtr& picture) {
    // A null picture, or the one already shown, leaves Pic1 untouched.
    if (picture && picture != window_.Pic1().Picture()) window_.Pic1().SetPicture(picture);
}

void Controller::UpdateTray() {
    const auto& picture = window_.Pic1().Picture();
    // The icon's update carries both loads and whether automatic purging is on, read from Check2
    // each time.
    tray_.ModifyIcon(window_.Pic1().hwnd(), picture ? picture->icon() : nullptr, state_.CpuLoad, state_.RamLoad,
                     AutoDefragOn());
}

}  // namespace optimizer
