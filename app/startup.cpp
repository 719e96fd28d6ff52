/*
 * Builds and runs the optimizer window's machinery. The constructor fills unset seams with real
 * parts and makes the controller and tweak packs share one machine. Create or Attach then builds
 * the controller and the packs on a window. RamDef_Load runs a fixed list of guarded start-up
 * steps, and RamDef_Unload stops the controller. The loaded_ flag links them, so an unload only
 * follows a load, and the destructor unloads only what was loaded.
 */
#include "app/startup.h"

#include <string>
#include <utility>

#include "metrics/os_family.h"
#include "optimizer/translation.h"
#include "tweaks/pack_display.h"
#include "win32/event.h"

namespace app {

namespace {

// Only empty seams are filled, so a test or bench can replace priority raising or the sampler and
// keep the rest.
StartupSeams WithDefaults(StartupSeams s) {
    if (!s.raisePriorities)
        s.raisePriorities = [] {
            SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_HIGHEST);
            SetPriorityClass(GetCurrentProcess(), HIGH_PRIORITY_CLASS);
        };
    if (!s.makeSampler) s.makeSampler = [](bool nt) { return metrics::MakeCpuSampler(nt); };
    return s;
}

// A step that fails is reported and the sequence goes on.
template <class Action>
void Step(const char* name, Action&& action) {
    // The prefix names the sequence in the report, so a throw from LoadOptions is reported as
    // "RamDef_Load: LoadOptions".
    win32::RunGuarded(std::string("RamDef_Load: ") + name, std::forward<Action>(action));
}

}  // namespace

Optimizer::Optimizer(optimizer::ControllerSeams controllerSeams, tweaks::TweakSeams tweakSeams, StartupSeams startupSeams)
    : seams_(WithDefaults(std::move(startupSeams))) {
    controllerSeams_ = std::move(controllerSeams);
    tweakSeams_ = std::move(tweakSeams);
    // One machine: the packs see the parts the controller was given.
    static_cast<optimizer::Machine&>(controllerSeams_) = optimizer::RealWhereUnset(controllerSeams_);
    static_cast<optimizer::Machine&>(tweakSeams_) = optimizer::FillFrom(tweakSeams_, controllerSeams_);
}

Optimizer::~Optimizer() {
    if (loaded_) RamDef_Unload();
    // The packs go before the controller, the reverse of their making in Attach, because the packs
    // were built on the controller's options.
    packs_.reset();
    controller_.reset();
}

void Optimizer::Create(HWND parent) {
    ownWindow_ = std::make_unique<optimizer::RamDef>(parent);
    Attach(*ownWindow_);
}

void Optimizer::Attach(optimizer::RamDef& window) {
    window_ = &window;
    optimizer::ControllerSeams seams = controllerSeams_;
    // The notice opens in the window that holds the optimizer window (the
    // main window's client area), or on the optimizer window standing alone.
    if (!seams.showNotice)
        seams.showNotice = [this] {
            HWND holder = GetParent(window_->hwnd());
            saveOk_.Load(holder ? holder : window_->hwnd());
        };
    controller_ = std::make_unique<optimizer::Controller>(*window_, std::move(seams));
    packs_ = std::make_unique<tweaks::TweakPacks>(*window_, controller_->options(), tweakSeams_);
}

void Optimizer::RamDef_Load() {
    loaded_ = true;
    optimizer::Controller& c = *controller_;
    optimizer::RamDef& w = *window_;
    Step("raise priorities", [&] { seams_.raisePriorities(); });
    Step("LoadBoostState", [&] { c.options().LoadBoostState(); });
    // nt starts true, so if isWinNT throws, the ShowPacks step still shows the NT packs.
    bool nt = true;
    Step("CpuSampler", [&] {
        nt = controllerSeams_.isWinNT();
        c.BeginSampling(seams_.makeSampler(nt));
    });
    Step("ShowPacks", [&] {
        if (nt) tweaks::ShowPacksNT(w);
        else tweaks::ShowPacks9x(w);
    });
    Step("StartTick", [&] { c.StartTick(); });
    Step("DoEvents", [&] { c.YieldToEvents(); });
    Step("TranslateCaptions", [&] { optimizer::TranslateCaptions(w); });
    Step("DoEvents", [&] { c.YieldToEvents(); });
    Step("LoadOptions", [&] { c.options().LoadOptions(); });
    Step("HoldOffAutomaticPurge", [&] { c.HoldOffAutomaticPurge(); });
    Step("ShowFirstFigures", [&] { c.ShowFirstFigures(); });
    Step("PrepareGraphs", [&] { c.PrepareGraphs(); });
    Step("BuildRegeditCommand", [&] { packs_->BuildRegeditCommand(); });
    Step("ShowTrayIcon", [&] { c.ShowTrayIcon(); });
    Step("ApplyOptions", [&] { c.ApplyOptions(); });
}

void Optimizer::RamDef_Unload() {
    if (!loaded_) return;
    loaded_ = false;
    win32::RunGuarded("RamDef_Unload: Stop", [&] { controller_->Stop(); });
    win32::RunGuarded("RamDef_Unload: DoEvents", [&] { controller_->YieldToEvents(); });
}

}  // namespace app
