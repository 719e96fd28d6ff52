// The GDI object count that the leak tests rely on sees every object the
// process holds, whoever made it, and only live ones.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "tests/support/live_gdi_objects.h"
#include "win32/gdi.h"

namespace {

using testsupport::LiveGdiObjects;

TEST(LiveGdiObjects, CountsObjectsWhileTheyLive) {
    // The first objects of a kind may bring a few of the system's own with
    // them (the first memory DC about ten), which stay.
    { win32::Brush warm(CreateSolidBrush(RGB(1, 2, 3))); }
    { win32::Pen warm(CreatePen(PS_SOLID, 1, RGB(1, 2, 3))); }
    { win32::MemoryDC warm; }
    const long before = LiveGdiObjects();
    ASSERT_GT(before, 0) << "the handle table is not where the count looks";

    for (int i = 0; i < 10; ++i) win32::Brush brush(CreateSolidBrush(RGB(i, 0, 0)));
    EXPECT_EQ(LiveGdiObjects(), before);

    std::vector<win32::Pen> held;
    for (int i = 0; i < 7; ++i) held.emplace_back(CreatePen(PS_SOLID, 1, RGB(0, i, 0)));
    EXPECT_EQ(LiveGdiObjects(), before + 7);
    held.clear();
    EXPECT_EQ(LiveGdiObjects(), before);

    {
        win32::MemoryDC dc;
        win32::Bitmap bitmap(CreateCompatibleBitmap(dc.get(), 8, 8));
        win32::SelectScope hold(dc.get(), bitmap.get());
        EXPECT_EQ(LiveGdiObjects(), before + 2);
    }
    EXPECT_EQ(LiveGdiObjects(), before);
}

}  // namespace

namespace {

// The kit's owners count what they hold, so that a leak test sees a draw that
// keeps an object; an object handed over with Release is no longer theirs.
TEST(OwnedGdiObjects, CountsWhatTheOwnersHoldUntilItIsDeleted) {
    const long before = win32::OwnedGdiObjects();
    {
        win32::Brush brush(CreateSolidBrush(RGB(1, 2, 3)));
        win32::Brush none;
        EXPECT_EQ(win32::OwnedGdiObjects(), before + 1);
        win32::Brush moved(std::move(brush));
        EXPECT_EQ(win32::OwnedGdiObjects(), before + 1) << "a move changes the owner, not the count";
        win32::Brush other(CreateSolidBrush(RGB(4, 5, 6)));
        other = std::move(moved);
        EXPECT_EQ(win32::OwnedGdiObjects(), before + 1) << "the brush moved over is deleted";
        other.Reset(CreateSolidBrush(RGB(7, 8, 9)));
        EXPECT_EQ(win32::OwnedGdiObjects(), before + 1);
        win32::MemoryDC dc;
        win32::Bitmap bitmap(CreateCompatibleBitmap(dc.get(), 4, 4));
        EXPECT_EQ(win32::OwnedGdiObjects(), before + 3);
        HBITMAP handed = bitmap.Release();
        EXPECT_EQ(win32::OwnedGdiObjects(), before + 2);
        DeleteObject(handed);
    }
    EXPECT_EQ(win32::OwnedGdiObjects(), before);
}

}  // namespace
