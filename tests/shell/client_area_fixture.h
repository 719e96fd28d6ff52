#pragma once
// The fixture of the windows that open inside the main window's client area
// (the saved notice, the info window): a stand-in main window and, filling its
// client area before any of them opens, the optimizer window. That one clips
// its siblings: without that, its paints would cover a window above it
// wherever they overlap.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "tests/shell/gray_parent.h"
#include "win32/twips.h"

namespace shelltest {

class ClientAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        dpi_ = win32::ScreenDpi();
        parent_.Create(dpi_);
        ASSERT_TRUE(parent_.hwnd());
        RECT r{};
        GetClientRect(parent_.hwnd(), &r);
        sibling_ = CreateWindowExA(0, "STATIC", "RamDef", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, r.right,
                                   r.bottom, parent_.hwnd(), nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(sibling_);
    }

    int Px(int twips) const { return win32::TwipsToPixels(twips, dpi_); }

    // The parent's children, topmost first.
    std::vector<HWND> Children() const {
        std::vector<HWND> children;
        for (HWND c = GetWindow(parent_.hwnd(), GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) children.push_back(c);
        return children;
    }

    int dpi_ = 96;
    GrayParent parent_;
    HWND sibling_ = nullptr;
};

}  // namespace shelltest
