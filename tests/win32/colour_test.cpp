/*
 * ResolveColour turns a value with its high bit set into that system colour, e.g. 0x8000000F into
 * COLOR_BTNFACE, and returns any other value unchanged as an RGB colour.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include "win32/colour.h"

namespace {

TEST(ResolveColour, SystemColoursAndRgbValues) {
    EXPECT_EQ(win32::ResolveColour(0x8000000F), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(win32::ResolveColour(win32::SystemColour(COLOR_HIGHLIGHT)), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(win32::ResolveColour(65280), RGB(0, 255, 0));
    EXPECT_EQ(win32::ResolveColour(255), RGB(255, 0, 0));
    EXPECT_EQ(win32::ResolveColour(0x00C08000), RGB(0, 128, 192));
}

}  // namespace
