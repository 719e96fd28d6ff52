#pragma once
// The side menu worked from the keyboard, as a user without a mouse works it:
// the arrows move its mark over headers and entries in order, Return chooses.
#include <windows.h>

#include "tests/e2e/program_driver.h"

namespace e2e {

class SideMenuKeys {
public:
    explicit SideMenuKeys(const RunningProgram& program)
        : menu_(RunningProgram::FindClassIn(program.window(), "KorvaneSideMenu")) {}

    HWND window() const { return menu_; }

    // Puts the mark on the stop `steps` below the first header. The walk starts
    // from the top every time, so that it does not depend on where the mark was.
    void Mark(int steps) const {
        for (int i = 0; i < kMoreThanAllStops; ++i) Press(VK_UP);
        for (int i = 0; i < steps; ++i) Press(VK_DOWN);
    }
    // Marks that stop and chooses it.
    void Choose(int steps) const {
        Mark(steps);
        Press(VK_RETURN);
    }

private:
    static constexpr int kMoreThanAllStops = 40;

    void Press(WPARAM key) const {
        SendMessageA(menu_, WM_KEYDOWN, key, 0);
        SendMessageA(menu_, WM_KEYUP, key, 0);
    }

    HWND menu_;
};

}  // namespace e2e
