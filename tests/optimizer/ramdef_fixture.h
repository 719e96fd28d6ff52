#pragma once
// One optimizer window for a group of tests, built as the program builds it.
#include <gtest/gtest.h>

#include <memory>

#include "optimizer/ramdef.h"
#include "win32/twips.h"

namespace optimizer {

class RamDefTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        window_ = new RamDef(nullptr);
    }
    static void TearDownTestSuite() {
        delete window_;
        window_ = nullptr;
    }
    RamDef& window() { return *window_; }
    int Px(int twips) const { return win32::TwipsToPixels(twips, window_->dpi()); }

    // A control's rectangle in its parent's client coordinates (pixels).
    static RECT PlacedAt(HWND control) {
        RECT r{};
        GetWindowRect(control, &r);
        MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    static bool OwnVisible(HWND w) { return (GetWindowLongA(w, GWL_STYLE) & WS_VISIBLE) != 0; }

private:
    static inline RamDef* window_ = nullptr;
};

}  // namespace optimizer
