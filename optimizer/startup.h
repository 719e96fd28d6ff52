#pragma once
// The optimizer window with everything it carries, brought up and taken down
// in a fixed order: RamDef's load and unload.
#include <windows.h>

#include <functional>
#include <memory>

#include "controller.h"
#include "cpu_sampler.h"
#include "ramdef.h"
#include "tweak_packs.h"

namespace optimizer {

struct StartupSeams {
    std::function<void()> raisePriorities;  // the UI thread highest, the process high
    std::function<bool()> isWinNT;
    std::function<std::unique_ptr<metrics::CpuSampler>(bool nt)> makeSampler;
};

class Optimizer {
public:
    Optimizer(ControllerSeams controllerSeams = {}, tweaks::TweakSeams tweakSeams = {},
              StartupSeams startupSeams = {});
    Optimizer(const Optimizer&) = delete;
    Optimizer& operator=(const Optimizer&) = delete;
    ~Optimizer();

    // Makes the window (hidden) as a child of `parent`, or top-level without one.
    void Create(HWND parent);
    RamDef& window() { return window_; }
    Controller& controller() { return *controller_; }
    tweaks::TweakPacks& packs() { return *packs_; }

    // Start-up: every step is tried even when one before it failed.
    void RamDef_Load();
    // Shut-down: the tray icon first, then the tick, the sampler, and a yield.
    void RamDef_Unload();

private:
    StartupSeams seams_;
    ControllerSeams controllerSeams_;
    tweaks::TweakSeams tweakSeams_;
    RamDef window_;
    std::unique_ptr<Controller> controller_;
    std::unique_ptr<tweaks::TweakPacks> packs_;
    bool loaded_ = false;
};

}  // namespace optimizer
