/*
 * Tests that win32::MeasuringDC hands back a DC with the asked-for font selected. Widths are taken
 * with GetTextExtentPoint32A on that DC, so they follow the font even when fonts alternate or
 * repeat. A font left selected there must be wholly deleted once its owning win32::Font is
 * destroyed.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "win32/font.h"

namespace {

int TextWidth(HDC dc, const char* text) {
    SIZE size{};
    GetTextExtentPoint32A(dc, text, lstrlenA(text), &size);
    return size.cx;
}

TEST(MeasuringDC, EachMeasureUsesTheFontAskedForAcrossChanges) {
    const win32::Font small = win32::MakeFont({.face = "Arial", .points = 8.25}, 96);
    const win32::Font large = win32::MakeFont({.face = "Arial", .points = 20, .bold = true}, 96);
    const int smallWidth = TextWidth(win32::MeasuringDC(small.get()), "Mem.Free: 1234 MB");
    const int largeWidth = TextWidth(win32::MeasuringDC(large.get()), "Mem.Free: 1234 MB");
    // Needing more than twice the width shows that the two fonts really differ, so the loop below
    // can tell a stale font from the right one.
    ASSERT_GT(largeWidth, smallWidth * 2);
    // Back and forth, and the same font twice: each measure as the first.
    for (HFONT font : {small.get(), small.get(), large.get(), small.get(), large.get(), large.get()}) {
        EXPECT_EQ(font == small.get() ? smallWidth : largeWidth, TextWidth(win32::MeasuringDC(font), "Mem.Free: 1234 MB"));
    }
}

TEST(MeasuringDC, AFontLeftSelectedIsTakenOutWhenItsOwnerDeletesIt) {
    HFONT handle = nullptr;
    {
        const win32::Font font = win32::MakeFont({.face = "Arial", .points = 12}, 96);
        handle = font.get();
        HDC dc = win32::MeasuringDC(handle);
        ASSERT_EQ(handle, GetCurrentObject(dc, OBJ_FONT));
    }
    // Deleted for good: a font still selected into a DC would only be marked for deletion.
    EXPECT_EQ(0u, GetObjectType(handle));
    // A new font selected into the measuring DC afterwards takes the deleted one's place and still
    // measures text.
    const win32::Font next = win32::MakeFont({.face = "Arial", .points = 9}, 96);
    HDC dc = win32::MeasuringDC(next.get());
    EXPECT_EQ(next.get(), GetCurrentObject(dc, OBJ_FONT));
    EXPECT_GT(TextWidth(dc, "x"), 0);
}

}  // namespace
