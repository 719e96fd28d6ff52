// The GDI object count that the leak tests rely on sees objects made with the
// raw API calls, and only live ones.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "gdi.h"
#include "live_gdi_objects.h"

namespace {

using testsupport::LiveGdiObjects;

TEST(LiveGdiObjects, CountsRawObjectsWhileTheyLive) {
    // The first objects of a kind may bring a few of the system's own with
    // them (the first memory DC about ten), which stay.
    DeleteObject(CreateSolidBrush(RGB(1, 2, 3)));
    DeleteObject(CreatePen(PS_SOLID, 1, RGB(1, 2, 3)));
    DeleteDC(CreateCompatibleDC(nullptr));
    const long before = LiveGdiObjects();
    ASSERT_GT(before, 0) << "the handle table is not where the count looks";

    for (int i = 0; i < 10; ++i) DeleteObject(CreateSolidBrush(RGB(i, 0, 0)));
    EXPECT_EQ(LiveGdiObjects(), before);

    std::vector<HPEN> leaked;
    for (int i = 0; i < 7; ++i) leaked.push_back(CreatePen(PS_SOLID, 1, RGB(0, i, 0)));
    EXPECT_EQ(LiveGdiObjects(), before + 7);
    for (HPEN pen : leaked) DeleteObject(pen);
    EXPECT_EQ(LiveGdiObjects(), before);

    // Through our own owners too: a memory DC and a bitmap selected into it.
    {
        win32::MemoryDC dc;
        win32::Bitmap bitmap(CreateCompatibleBitmap(dc.get(), 8, 8));
        win32::SelectScope hold(dc.get(), bitmap.get());
        EXPECT_GT(LiveGdiObjects(), before);
    }
    EXPECT_EQ(LiveGdiObjects(), before);
}

}  // namespace
