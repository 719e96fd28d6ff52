/*
 * Maps a catalogue pack to references to its controls on the RamDef window, and lists the cache
 * level buttons.
 */
#include "tweaks/pack_controls.h"

#include <stdexcept>

namespace tweaks {

PackControls ControlsOf(optimizer::RamDef& w, const Pack& pack) {
    // In kPacks' order.
    switch (&pack - kPacks.data()) {
    case 0: return {w.Check4, w.AttivoSysXp, w.LabSysXp, w.LabAttivoSysXp, w.MySysXpApply, w.MySysXpUndo};
    case 1: return {w.Check5, w.AttivoSys98, w.LabSys98, w.LabAttivoSys98, w.MySys98Apply, w.MySys98Undo};
    case 2: return {w.Check6, w.AttivoCache, w.LabCache, w.LabAttivoCache, w.MyCacheApply, w.MyCacheUndo};
    case 3: return {w.Check7, w.AttivoWebXp, w.LabWebXp, w.LabAttivoWebXp, w.MyWebXpApply, w.MyWebXpUndo};
    case 4: return {w.Check8, w.AttivoWeb98, w.LabWeb98, w.LabAttivoWeb98, w.MyWeb98Apply, w.MyWeb98Undo};
    case 5: return {w.Check9, w.AttivoLanXp, w.LabLanXp, w.LabAttivoLanXp, w.MyLanXpApply, w.MyLanXpUndo};
    case 6: return {w.Check10, w.AttivoLan98, w.LabLan98, w.LabAttivoLan98, w.MyLan98Apply, w.MyLan98Undo};
    }
    // A pack that is not a row of the table is reported by its name.
    throw std::logic_error(std::string("not a pack of the catalogue: ") + pack.name);
}

std::array<optimizer::OptionButton*, 4> CacheLevels(optimizer::RamDef& w) {
    return {&w.OptionCache1, &w.OptionCache2, &w.OptionCache3, &w.OptionCache4};
}

}  // namespace tweaks
