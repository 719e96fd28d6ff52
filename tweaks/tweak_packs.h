#pragma once
// The fourteen Apply and Restore actions of the tweak panels, driven by the
// pack catalogue: each hands a registry file to the system registry editor,
// records the pack's new state, shows it and saves Boost.inf.
#include <cstdint>
#include <functional>
#include <string>

#include "optimizer/machine.h"
#include "tweaks/pack_catalogue.h"
#include "tweaks/regedit_command.h"
#include "win32/event.h"
#include "win32/message_box.h"
#include "win32/process_launcher.h"

namespace optimizer {
class RamDef;
}
namespace store {
class OptionStore;
}

namespace tweaks {

// The machine, and what only the packs ask: the Windows folder and the memory size.
struct TweakSeams : optimizer::Machine {
    WindowsFolderQuery windowsFolder;          // WindowsFolder: the system's, in UTF-8
    std::function<std::int64_t()> totalPhys;  // the physical memory of the last refresh
};

class TweakPacks {
public:
    TweakPacks(optimizer::RamDef& window, store::OptionStore& options, TweakSeams seams = {});
    TweakPacks(const TweakPacks&) = delete;
    TweakPacks& operator=(const TweakPacks&) = delete;
    ~TweakPacks();

    // RegeditCmd, from the Windows folder; until it is built no pack can run.
    void BuildRegeditCommand();
    const RegeditCommand& regedit() const { return regedit_; }
    // The state display of the running family.
    void ShowPacks();

    void Apply(const Pack& pack);
    void Restore(const Pack& pack);

private:
    // The file Apply runs, or null when the pack waits for a cache level.
    const char* ApplyFile(const Pack& pack);
    // Starts the editor on the file; false (and the user told why) when it could not.
    bool RunPackFile(const Pack& pack, const char* file);
    void Finish(const Pack& pack);
    void Tell(const std::string& text);

    optimizer::RamDef& window_;
    store::OptionStore& options_;
    TweakSeams seams_;
    RegeditCommand regedit_;
    win32::Connections connections_;  // the packs' buttons; last, so they end first
};

}  // namespace tweaks
