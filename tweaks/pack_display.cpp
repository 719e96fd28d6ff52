#include "tweaks/pack_display.h"

#include "controls/my_button.h"
#include "optimizer/ramdef.h"
#include "tweaks/pack_catalogue.h"
#include "tweaks/pack_controls.h"

namespace tweaks {

namespace {

using form::Rgb;
constexpr std::uint32_t kApplied = Rgb(0, 255, 0);
constexpr std::uint32_t kNotApplied = Rgb(255, 0, 0);
constexpr std::uint32_t kUnavailable = Rgb(230, 230, 230);

bool IsCache(const Pack& p) { return p.rule == ApplyRule::ByCacheLevel; }

// The level frame takes no clicks when disabled; its buttons are greyed with it
// so that they do not look as if they did.
void SetCacheLevelsEnabled(optimizer::RamDef& w, bool enabled) {
    w.SelezioneCache.SetEnabled(enabled);
    for (optimizer::OptionButton* level : CacheLevels(w)) level->SetEnabled(enabled);
}

void ShowLive(optimizer::RamDef& w, const Pack& p) {
    const PackControls c = ControlsOf(w, p);
    // A holder of 2 (greyed, from a hand-edited file) counts as not applied.
    const bool applied = c.holder.Value() == 1;
    c.indicator.SetFillColor(applied ? kApplied : kNotApplied);
    c.state.SetCaption(applied ? "Active" : "Not Active");
    if (IsCache(p)) SetCacheLevelsEnabled(w, !applied);
    c.apply.SetEnabled(!applied);
    c.restore.SetEnabled(applied);
}

void ShowUnavailable(optimizer::RamDef& w, const Pack& p) {
    const PackControls c = ControlsOf(w, p);
    c.header.SetEnabled(false);
    c.indicator.SetFillColor(kUnavailable);
    c.apply.SetEnabled(false);
    c.restore.SetEnabled(false);
    // The state label keeps its text.
    if (IsCache(p)) {
        SetCacheLevelsEnabled(w, false);
        w.LabelCacheAvviso.SetVisible(true);
    }
}

void ShowPacks(optimizer::RamDef& w, Family live) {
    for (const Pack& p : kPacks)
        if (p.family == live) ShowLive(w, p);
    for (const Pack& p : kPacks)
        if (p.family != live) ShowUnavailable(w, p);
}

}  // namespace

void ShowPacksNT(optimizer::RamDef& window) { ShowPacks(window, Family::NT); }
void ShowPacks9x(optimizer::RamDef& window) { ShowPacks(window, Family::Win9x); }

}  // namespace tweaks
