#pragma once
// The optimizer's seven panels as a user tells them apart: by their titles.
// They lie one above the other in this order, bottom first.
#include <windows.h>
#include <commctrl.h>

#include <array>
#include <string>

#include "tests/e2e/program_driver.h"

namespace e2e {

inline const std::array<std::string, 7> kPanelTitles = {
    "RAM and SwapFile Optimizer", "System Boost performance", "Cache Boost performance", "Internet Acceleration",
    "LAN Optimizer",              "Program Options",          "Defrag Activity Monitor"};

inline HWND Panel(const RunningProgram& program, const std::string& title) {
    return RunningProgram::FindIn(program.window(), "KorvaneContainer", title);
}

// The titles of the panels that are marked visible, bottom first.
inline std::string VisiblePanels(const RunningProgram& program) {
    std::string titles;
    for (const std::string& title : kPanelTitles) {
        if (!RunningProgram::MarkedVisible(Panel(program, title))) continue;
        if (!titles.empty()) titles += " | ";
        titles += title;
    }
    return titles;
}

// The title of the panel the screen shows: the one under a point near the
// panels' top left corner, where no control lies. Empty when none is there
// (another window covers it, or no panel shows).
inline std::string PanelOnScreen(const RunningProgram& program) {
    RECT area{};
    GetWindowRect(Panel(program, kPanelTitles[0]), &area);
    for (HWND w = WindowFromPoint(POINT{area.left + 6, area.top + 6}); w; w = GetAncestor(w, GA_PARENT)) {
        const std::string text = RunningProgram::TextOf(w);
        for (const std::string& title : kPanelTitles)
            if (text == title) return title;
    }
    return {};
}

// A threshold slider of the Program Options panel: `upper` the RAM one, else the CPU one.
inline HWND ThresholdSlider(const RunningProgram& program, bool upper) {
    HWND found = nullptr;
    RunningProgram::FindChild(program.window(), TRACKBAR_CLASSA, [&](HWND w) {
        RECT a{}, b{};
        if (found) GetWindowRect(found, &a);
        GetWindowRect(w, &b);
        if (!found || (b.top < a.top) == upper) found = w;
        return false;  // every slider is looked at
    });
    return found;
}

}  // namespace e2e
