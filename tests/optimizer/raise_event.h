#pragma once
// Raises one of the optimizer window's events by its form name, as the user's
// action or the timer would: for tests that drive several from a table. An
// unknown name fails the test instead of doing nothing.
#include <gtest/gtest.h>

#include <string>

#include "controls/my_button.h"
#include "controls/prog_bar.h"
#include "optimizer/ramdef.h"

namespace optimizer::testing {

inline void Raise(RamDef& w, const std::string& event) {
    const std::pair<const char*, win32::Event<>*> own[] = {
        {"Timer1_Timer", &w.Timer1_Timer},           {"TimerDefrag_Timer", &w.TimerDefrag_Timer},
        {"TimerStart_Timer", &w.TimerStart_Timer},   {"mnuRipristina_Click", &w.mnuRipristina_Click},
        {"mnuConfig_Click", &w.mnuConfig_Click},     {"mnuMonitor_Click", &w.mnuMonitor_Click},
        {"mnuFastDef_Click", &w.mnuFastDef_Click},   {"mnuDefrag_Click", &w.mnuDefrag_Click},
        {"mnuDisDef_Click", &w.mnuDisDef_Click},     {"mnuNascondi_Click", &w.mnuNascondi_Click},
        {"mnuExit_Click", &w.mnuExit_Click},
    };
    for (const auto& [name, e] : own)
        if (event == name) return (*e)();
    const auto cut = event.rfind('_');
    const std::string control = event.substr(0, cut), kind = cut == std::string::npos ? "" : event.substr(cut);
    for (const ControlEntry& entry : w.ControlsInOrder()) {
        if (entry.name != control) continue;
        if (kind == "_Click" && entry.button) return entry.button->Click();
        if (kind == "_Click" && entry.gauge) return entry.gauge->Click();
        if (kind == "_Click")
            if (auto* box = dynamic_cast<CheckBox*>(entry.standard)) return box->Click();
        if (kind == "_Click")
            if (auto* option = dynamic_cast<OptionButton*>(entry.standard)) return option->Click();
        if (kind == "_Change")
            if (auto* slider = dynamic_cast<Slider*>(entry.standard)) return slider->Change();
    }
    ADD_FAILURE() << "the optimizer window has no event " << event;
}

}  // namespace optimizer::testing
