#pragma once
// The optimizer window with everything it carries, brought up and taken down
// in a fixed order: RamDef's load and unload.
#include <windows.h>

#include <functional>
#include <memory>

#include "metrics/cpu_sampler.h"
#include "optimizer/controller.h"
#include "optimizer/ramdef.h"
#include "shell/save_ok.h"
#include "tweaks/tweak_packs.h"

namespace app {

struct StartupSeams {
    std::function<void()> raisePriorities;  // the UI thread highest, the process high
    std::function<std::unique_ptr<metrics::CpuSampler>(bool nt)> makeSampler;
};

class Optimizer {
public:
    Optimizer(optimizer::ControllerSeams controllerSeams = {}, tweaks::TweakSeams tweakSeams = {},
              StartupSeams startupSeams = {});
    Optimizer(const Optimizer&) = delete;
    Optimizer& operator=(const Optimizer&) = delete;
    ~Optimizer();

    // Makes the window (hidden) as a child of `parent`, or top-level without
    // one, with its controller and the packs.
    void Create(HWND parent);
    // The same on a window made elsewhere, which outlives this (tests share one).
    void Attach(optimizer::RamDef& window);
    bool Created() const { return window_ != nullptr; }
    optimizer::RamDef& window() { return *window_; }
    // The machine it runs on, every part filled.
    const optimizer::Machine& machine() const { return controllerSeams_; }
    optimizer::Controller& controller() { return *controller_; }
    tweaks::TweakPacks& packs() { return *packs_; }

    // Start-up: every step is tried even when one before it failed; a step
    // that fails is reported (win32::UnhandledErrors) and the rest go on.
    void RamDef_Load();
    // Shut-down: the tray icon first, then the tick, the sampler, and a yield.
    void RamDef_Unload();

private:
    StartupSeams seams_;
    optimizer::ControllerSeams controllerSeams_;
    tweaks::TweakSeams tweakSeams_;
    shell::SaveOk saveOk_;  // "Options have been Saved!", over the window that holds the optimizer window
    std::unique_ptr<optimizer::RamDef> ownWindow_;
    optimizer::RamDef* window_ = nullptr;
    std::unique_ptr<optimizer::Controller> controller_;
    std::unique_ptr<tweaks::TweakPacks> packs_;
    bool loaded_ = false;
};

}  // namespace app
