// The controller's set-up, start and stop, its seams, the activity log and the tray icon.
#include "controller.h"

#include <algorithm>

#include "activity_log.h"
#include "do_events.h"
#include "program_path.h"
#include "ramdef.h"
#include "start_with_windows.h"
#include "x_graph_meter.h"

namespace optimizer {

namespace {

ControllerSeams WithDefaults(ControllerSeams s) {
    static metrics::SystemMemorySource systemMemory;
    if (!s.memory) s.memory = &systemMemory;
    if (!s.clock) s.clock = &win32::SystemLocalClock::Instance();
    if (!s.messages) s.messages = &win32::SystemMessageBoxes::Instance();
    if (!s.launcher) s.launcher = &win32::SystemProcessLauncher::Instance();
    if (!s.purgeMemory) s.purgeMemory = &SystemFastPurgeMemory::Instance();
    if (!s.notifyArea) s.notifyArea = &shell::SystemNotifyArea::Instance();
    if (!s.yield) s.yield = [] { win32::DoEvents(); };
    if (!s.programFolder) s.programFolder = [] { return win32::ProgramFolder(); };
    if (!s.programFile) s.programFile = [] { return win32::ProgramFile(); };
    if (!s.registry) s.registry = &store::SystemRegistry::Instance();
    if (!s.beeper) s.beeper = &win32::SystemBeeper::Instance();
    return s;
}

// The handlers the controller answers, by form name.
constexpr const char* kOptionHandlers[] = {"Option1_Click", "Option2_Click", "Option3_Click", "Option6_Click",
                                           "Option7_Click", "SliderRAM_Change", "SliderCPU_Change"};
constexpr const char* kHandlers[] = {"Timer1_Timer",    "TimerDefrag_Timer", "TimerStart_Timer",
                                     "Check1_Click",    "Check2_Click",      "mnuDisDef_Click",
                                     "MyDefrag_Click",  "mnuDefrag_Click",   "MyFastDef_Click",
                                     "mnuFastDef_Click", "MyDelListMonitor_Click", "MySalva_Click"};

store::OptionStoreSeams OptionSeams(const ControllerSeams& s, RamDef& window, shell::SaveOk& notice) {
    std::function<void()> show = s.showNotice;
    // The notice opens in the window that holds the optimizer window (the
    // main window's client area), or on the optimizer window standing alone.
    if (!show)
        show = [&window, &notice] {
            HWND holder = GetParent(window.hwnd());
            notice.Load(holder ? holder : window.hwnd());
        };
    return {.messages = s.messages,
            .beeper = s.beeper,
            .yield = s.yield,
            .showNotice = std::move(show),
            .programFolder = s.programFolder,
            .owner = [&window] { return window.hwnd(); },
            .files = s.files};
}

}  // namespace

Controller::Controller(RamDef& window, ControllerSeams seams)
    : window_(window),
      seams_(WithDefaults(std::move(seams))),
      tray_(*seams_.notifyArea),
      optionControls_(window),
      options_(optionControls_, OptionSeams(seams_, window, saveOk_)) {
    if (!seams_.pictures) {
        ownPictures_ = std::make_unique<IconTrayPictures>();
        seams_.pictures = ownPictures_.get();
    }
    window_.On("Timer1_Timer", [this] { Timer1_Timer(); });
    window_.On("TimerDefrag_Timer", [this] { TimerDefrag_Timer(); });
    window_.On("TimerStart_Timer", [this] { TimerStart_Timer(); });
    for (const char* handler : kOptionHandlers) window_.On(handler, [this] { ApplyOptions(); });
    window_.On("Check1_Click", [this] { Check1_Click(); });
    window_.On("Check2_Click", [this] { Check2_Click(); });
    window_.On("mnuDisDef_Click", [this] { mnuDisDef_Click(); });
    window_.On("MyDefrag_Click", [this] { MyDefrag_Click(); });
    window_.On("mnuDefrag_Click", [this] { MyDefrag_Click(); });
    window_.On("MyFastDef_Click", [this] { MyFastDef_Click(); });
    window_.On("mnuFastDef_Click", [this] { MyFastDef_Click(); });
    window_.On("MyDelListMonitor_Click", [this] { MyDelListMonitor_Click(); });
    window_.On("MySalva_Click", [this] { MySalva_Click(); });
}

Controller::~Controller() {
    Stop();
    for (const char* handler : kHandlers) window_.On(handler, nullptr);
    for (const char* handler : kOptionHandlers) window_.On(handler, nullptr);
}

void Controller::Start(std::unique_ptr<metrics::CpuSampler> sampler) {
    options_.LoadBoostState();
    BeginSampling(std::move(sampler));
    StartTick();
    YieldToEvents();
    options_.LoadOptions();
    HoldOffAutomaticPurge();
    ShowFirstFigures();
    PrepareGraphs();
    ShowTrayIcon();
    ApplyOptions();
}

void Controller::BeginSampling(std::unique_ptr<metrics::CpuSampler> sampler) {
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
    window_.label("LabAggiorna").SetVisible(true);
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
    for (const char* graph : {"gm1", "gm2"}) {
        window_.graph(graph).SetMax(100);
        window_.graph(graph).SetBarWidth(2);
    }
}

void Controller::ShowTrayIcon() {
    started_ = true;
    const auto& picture = window_.Pic1().Picture();
    tray_.SysTray(window_.Pic1().hwnd(), picture ? picture->icon() : nullptr);
}

void Controller::Stop() {
    if (!started_) return;
    started_ = false;
    stopped_ = true;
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
    store::StartWithWindows(window_.check("Check1").Value(), *seams_.registry, *seams_.messages, window_.hwnd(),
                            seams_.programFile());
}

void Controller::AddToMonitor(const std::string& text, int kind, int command) {
    ListBox& list = window_.list("ListMonitor");
    // The oldest lines go first once the log is full.
    while (list.ListCount() >= kMaxLogLines) list.RemoveItem(0);
    const std::string line = LogLine(seams_.clock->Now(), text, kind, command, state_.RamLoad, state_.CpuLoad);
    list.AddItem(line);
    FitLogExtent(list.hwnd(), line);
}

void Controller::MyDelListMonitor_Click() {
    ListBox& list = window_.list("ListMonitor");
    list.Clear();
    SendMessageA(list.hwnd(), LB_SETHORIZONTALEXTENT, 0, 0);
}

// A greyed box (2, from a hand-edited option file) counts as on, everywhere alike:
// the tooltip, the sliders, the log and the rule never disagree.
bool Controller::AutoDefragOn() { return window_.check("Check2").Value() != 0; }

void Controller::ShowTrayPicture(const win32::PicturePtr& picture) {
    if (picture && picture != window_.Pic1().Picture()) window_.Pic1().SetPicture(picture);
}

void Controller::UpdateTray() {
    const auto& picture = window_.Pic1().Picture();
    tray_.ModifyIcon(window_.Pic1().hwnd(), picture ? picture->icon() : nullptr, state_.CpuLoad, state_.RamLoad,
                     AutoDefragOn());
}

}  // namespace optimizer
