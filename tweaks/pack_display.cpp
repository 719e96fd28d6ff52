#include "pack_display.h"

#include "layout.h"
#include "my_button.h"
#include "pack_catalogue.h"
#include "ramdef.h"

namespace tweaks {

namespace {

using optimizer::Rgb;
constexpr std::uint32_t kApplied = Rgb(0, 255, 0);
constexpr std::uint32_t kNotApplied = Rgb(255, 0, 0);
constexpr std::uint32_t kUnavailable = Rgb(230, 230, 230);

bool IsCache(const Pack& p) { return p.rule == ApplyRule::ByCacheLevel; }

// The level frame takes no clicks when disabled; its buttons are greyed with it
// so that they do not look as if they did.
void SetCacheLevelsEnabled(optimizer::RamDef& w, bool enabled) {
    w.frame("SelezioneCache").SetEnabled(enabled);
    for (const char* level : kCacheLevels) w.option(level).SetEnabled(enabled);
}

void ShowLive(optimizer::RamDef& w, const Pack& p) {
    // A holder of 2 (greyed, from a hand-edited file) counts as not applied.
    const bool applied = w.check(p.holder).Value() == 1;
    w.shape(Indicator(p)).SetFillColor(applied ? kApplied : kNotApplied);
    w.label(StateLabel(p)).SetCaption(applied ? "Active" : "Not Active");
    if (IsCache(p)) SetCacheLevelsEnabled(w, !applied);
    w.button(ApplyButton(p)).SetEnabled(!applied);
    w.button(RestoreButton(p)).SetEnabled(applied);
}

void ShowUnavailable(optimizer::RamDef& w, const Pack& p) {
    w.label(HeaderLabel(p)).SetEnabled(false);
    w.shape(Indicator(p)).SetFillColor(kUnavailable);
    w.button(ApplyButton(p)).SetEnabled(false);
    w.button(RestoreButton(p)).SetEnabled(false);
    // The state label keeps its text.
    if (IsCache(p)) {
        SetCacheLevelsEnabled(w, false);
        w.label("LabelCacheAvviso").SetVisible(true);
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
