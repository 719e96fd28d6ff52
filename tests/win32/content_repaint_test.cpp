// Controls whose content changed are drawn in one pass from the thread's
// loop: on the screen, once, only while shown, and never after they are gone.
#include "win32/content_repaint.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>

#include "tests/support/pending_repaint.h"
#include "win32/do_events.h"
#include "win32/gdi.h"

namespace {

using win32::ContentRepaint;

// A child of a shown parent, filled with one colour by its paint.
struct Swatch {
    explicit Swatch(HWND parent, int x)
        : window(CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, x, 0, 20, 20, parent, nullptr,
                                 GetModuleHandleA(nullptr), nullptr)) {}
    ~Swatch() { DestroyWindow(window); }
    HWND window;
    COLORREF colour = RGB(255, 0, 0);
    int paints = 0;
    ContentRepaint repaint{[this](HDC dc) {
        ++paints;
        win32::Brush fill(CreateSolidBrush(colour));
        RECT r{0, 0, 20, 20};
        FillRect(dc, &r, fill.get());
    }};
};

COLORREF OnScreen(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    win32::WindowDC screen(nullptr);
    return GetPixel(screen.get(), r.left + 10, r.top + 10);
}

class ContentRepaintTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::ValidateAll(parent.get()); }
    testsupport::ShownParent parent{100, 40};
};

TEST_F(ContentRepaintTest, MarkedControlsReachTheScreenInOnePassFromTheLoop) {
    Swatch a(parent.get(), 0), b(parent.get(), 40);
    testsupport::ValidateAll(parent.get());
    a.colour = RGB(0, 0, 255);
    b.colour = RGB(0, 128, 0);
    a.repaint.Mark(a.window);
    a.repaint.Mark(a.window);  // twice before the pass: drawn once
    b.repaint.Mark(b.window);
    EXPECT_EQ(ContentRepaint::Pending().size(), 2u);
    EXPECT_FALSE(GetUpdateRect(a.window, nullptr, FALSE)) << "no update region: the pass draws it";
    const int aBefore = a.paints, bBefore = b.paints;

    win32::DoEvents();
    EXPECT_EQ(a.paints, aBefore + 1);
    EXPECT_EQ(b.paints, bBefore + 1);
    EXPECT_TRUE(ContentRepaint::Pending().empty());
    GdiFlush();
    EXPECT_EQ(OnScreen(a.window), RGB(0, 0, 255));
    EXPECT_EQ(OnScreen(b.window), RGB(0, 128, 0));
}

TEST_F(ContentRepaintTest, AHiddenControlIsNotMarkedAndOneThatGoesLeavesThePass) {
    Swatch hidden(parent.get(), 0);
    ShowWindow(hidden.window, SW_HIDE);
    hidden.repaint.Mark(hidden.window);
    EXPECT_TRUE(ContentRepaint::Pending().empty()) << "shown again, the system paints it whole";

    auto gone = std::make_unique<Swatch>(parent.get(), 40);
    gone->repaint.Mark(gone->window);
    ASSERT_EQ(ContentRepaint::Pending().size(), 1u);
    gone.reset();
    EXPECT_TRUE(ContentRepaint::Pending().empty());
    win32::DoEvents();  // the pass that was asked for finds nothing to draw
}

}  // namespace
