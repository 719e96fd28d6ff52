/*
 * Holds the catalogue's data. It has seven pack rows: a Windows 2k/XP and a 98/ME row for each
 * boost kind, except Cache Boost, which has a 98/ME row only. It also lists the names of the four
 * cache level option buttons.
 */
#include "tweaks/pack_catalogue.h"

namespace tweaks {

// Row order matters: ControlsOf finds a pack's controls by its index in this array, so moving or
// adding a row needs its switch changed to match.
const std::array<Pack, 7> kPacks = {{
    {"System Boost for Windows 2k/XP", "FrameSYS", Family::NT, ApplyRule::ByMemorySize,
     {"sysboost_XP128MB.reg", "sysboost_XP256MB.reg", "sysboost_XP384MB.reg", "sysboost_XP512MB.reg"},
     "sysboost_XPundo.reg", "Check4", "scheck4", "SysXp"},
    {"System Boost for Windows 98/ME", "FrameSYS", Family::Win9x, ApplyRule::OneFile,
     {"sysboost_9xAll.reg"}, "sysboost_9xAllundo.reg", "Check5", "scheck5", "Sys98"},
    // No undo file of its own: Restore returns to the "Media" level.
    {"Cache Boost", "FrameCACHE", Family::Win9x, ApplyRule::ByCacheLevel,
     {"ZELMedium.reg", "ZELFast.reg", "ZELSuper.reg", "ZELTurbo.reg"}, "ZELMedium.reg", "Check6", "scheck6",
     "Cache"},
    {"Internet Acceleration for Windows 2k/XP", "FrameINTERNET", Family::NT, ApplyRule::OneFile,
     {"weboost2kXp.reg"}, "weboost2kXpundo.reg", "Check7", "scheck7", "WebXp"},
    {"Internet Acceleration for Windows 98/ME", "FrameINTERNET", Family::Win9x, ApplyRule::OneFile,
     {"weboost9X.reg"}, "weboost9Xundo.reg", "Check8", "scheck8", "Web98"},
    {"LAN Optimizer for Windows 2k/XP", "FrameLAN", Family::NT, ApplyRule::OneFile, {"lanboost2k.reg"},
     "lanboost2kundo.reg", "Check9", "scheck9", "LanXp"},
    {"LAN Optimizer for Windows 98/ME", "FrameLAN", Family::Win9x, ApplyRule::OneFile, {"lanboost9x.reg"},
     "lanboost9xundo.reg", "Check10", "scheck10", "Lan98"},
}};

// Option button names in the order Apply tests them; CacheLevels returns the buttons themselves in
// this same order.
const std::array<const char*, 4> kCacheLevels = {"OptionCache1", "OptionCache2", "OptionCache3", "OptionCache4"};

}  // namespace tweaks
