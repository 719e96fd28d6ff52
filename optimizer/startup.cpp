/*
 * Builds the optimizer window, its controller and its tweak packs, then brings them up and takes
 * them down in a fixed order. Create must run before RamDef_Load, because every step reaches the
 * controller or the packs through pointers that Create fills. RamDef_Load runs each start-up step
 * inside Step, so an exception skips only that step. StartupSeams left empty get working defaults.
 * RamDef_Unload is guarded by loaded_, so the destructor and an explicit call never stop the
 * controller twice.
 */
#include "startup.h"

#include "os_family.h"
#include "pack_display.h"
#include "translation.h"

namespace optimizer {

namespace {

// Defaults: raise the thread and process priority, ask metrics for the NT check, and build the CPU
// sampler from metrics.
StartupSeams WithDefaults(StartupSeams s) {
    if (!s.raisePriorities)
        s.raisePriorities = [] {
            SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_HIGHEST);
            SetPriorityClass(GetCurrentProcess(), HIGH_PRIORITY_CLASS);
        };
    if (!s.isWinNT) s.isWinNT = [] { return metrics::IsWinNT(); };
    if (!s.makeSampler) s.makeSampler = [](bool nt) { return metrics::MakeCpuSampler(nt); };
    return s;
}

// A step that fails is skipped and the sequence goes on.
template <class Action>
void Step(Action&& action) {
    try {
        action();
    } catch (...) {
    }
}

}  // namespace

Optimizer::Optimizer(ControllerSeams controllerSeams, tweaks::TweakSeams tweakSeams, StartupSeams startupSeams)
    : seams_(WithDefaults(std::move(startupSeams))) {
    controllerSeams_ = std::move(controllerSeams);
    tweakSeams_ = std::move(tweakSeams);
    // The tweak packs share the start-up NT check unless the caller gave them their own, so both
    // sides agree on the platform.
    if (!tweakSeams_.isWinNT) tweakSeams_.isWinNT = seams_.isWinNT;
}

Optimizer::~Optimizer() {
    // Unload runs before the resets because it calls into controller_. The packs go before the
    // controller, since they were built from its options.
    if (loaded_) RamDef_Unload();
    packs_.reset();
    controller_.reset();
}

void Optimizer::Create(HWND parent) {
    window_.Create(parent);
    controller_ = std::make_unique<Controller>(window_, controllerSeams_);
    packs_ = std::make_unique<tweaks::TweakPacks>(window_, controller_->options(), tweakSeams_);
}

void Optimizer::RamDef_Load() {
    // This is set before any step runs, so a load that failed halfway is still unloaded.
    loaded_ = true;
    Controller& c = *controller_;
    Step([&] { seams_.raisePriorities(); });
    Step([&] { c.options().LoadBoostState(); });
    // If the NT check throws, this stays true and the NT packs are shown.
    bool nt = true;
    Step([&] {
        nt = seams_.isWinNT();
        c.BeginSampling(seams_.makeSampler(nt));
    });
    Step([&] {
        if (nt) tweaks::ShowPacksNT(window_);
        else tweaks::ShowPacks9x(window_);
    });
    Step([&] { c.StartTick(); });
    Step([&] { c.YieldToEvents(); });
    Step([&] { TranslateCaptions(window_); });
    Step([&] { c.YieldToEvents(); });
    Step([&] { c.options().LoadOptions(); });
    Step([&] { c.HoldOffAutomaticPurge(); });
    Step([&] { c.ShowFirstFigures(); });
    Step([&] { c.PrepareGraphs(); });
    Step([&] { packs_->BuildRegeditCommand(); });
    Step([&] { c.ShowTrayIcon(); });
    Step([&] { c.ApplyOptions(); });
}

void Optimizer::RamDef_Unload() {
    // A second unload, or an unload without a load, does nothing.
    if (!loaded_) return;
    loaded_ = false;
    Step([&] { controller_->Stop(); });
    Step([&] { controller_->YieldToEvents(); });
}

}  // namespace optimizer
