// The off-screen picture every control and window draws through: kept while
// its size stays, made anew when it changes, and absent when GDI refuses one.
#include "win32/memory_image.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

using win32::MemoryImage;

TEST(MemoryImage, KeepsItsPictureWhileTheSizeStays) {
    MemoryImage image;
    image.Resize(nullptr, 7, 3);
    ASSERT_NE(image.dc(), nullptr);
    SetPixel(image.dc(), 6, 2, RGB(10, 20, 30));
    image.Resize(nullptr, 7, 3);
    EXPECT_EQ(image.Pixel(6, 2), RGB(10, 20, 30));
    EXPECT_EQ(image.Pixel(7, 2), CLR_INVALID);
    EXPECT_EQ(image.Pixel(6, 3), CLR_INVALID);

    // Copied whole, at the target's origin.
    MemoryImage target;
    target.Resize(nullptr, 9, 9);
    SetPixel(target.dc(), 8, 8, RGB(1, 1, 1));
    image.CopyTo(target.dc());
    EXPECT_EQ(target.Pixel(6, 2), RGB(10, 20, 30));
    EXPECT_EQ(target.Pixel(8, 8), RGB(1, 1, 1));

    image.Resize(nullptr, 8, 3);
    EXPECT_EQ(image.width(), 8);
    EXPECT_EQ(image.height(), 3);
    image.Resize(nullptr, -4, 2);
    EXPECT_EQ(image.width(), 0);
    EXPECT_NE(image.dc(), nullptr) << "an empty image still has a DC to draw into";
}

// The panels' surface is kept in 32 bits whatever the screen's depth.
TEST(MemoryImage, Bits32DepthIsAThirtyTwoBitSectionWhateverTheScreen) {
    MemoryImage image;
    image.Resize(nullptr, 5, 4);
    image.Resize(nullptr, 5, 4, MemoryImage::Depth::Bits32);
    ASSERT_NE(image.dc(), nullptr);
    DIBSECTION section{};
    ASSERT_EQ(GetObjectA(GetCurrentObject(image.dc(), OBJ_BITMAP), sizeof section, &section),
              static_cast<int>(sizeof section))
        << "the same size in another depth is a new bitmap";
    EXPECT_EQ(section.dsBm.bmBitsPixel, 32);
    EXPECT_EQ(section.dsBm.bmWidth, 5);
    EXPECT_EQ(section.dsBm.bmHeight, 4);
    SetPixel(image.dc(), 4, 3, RGB(1, 2, 3));
    EXPECT_EQ(image.Pixel(4, 3), RGB(1, 2, 3));
}

// Far more than any machine gives: the image is refused, nothing is left
// half made, and a paint goes straight onto its target instead.
TEST(MemoryImage, ARefusedImageLeavesNothingAndDrawsNothing) {
    const long before = win32::OwnedGdiObjects();
    for (auto depth : {MemoryImage::Depth::Screen, MemoryImage::Depth::Bits32}) {
        MemoryImage image;
        image.Resize(nullptr, 4, 4, depth);
        ASSERT_EQ(win32::OwnedGdiObjects(), before + 2) << "a DC and its bitmap";
        image.Resize(nullptr, 1 << 20, 1 << 20, depth);
        EXPECT_EQ(image.dc(), nullptr);
        EXPECT_EQ(image.width(), 0);
        EXPECT_EQ(image.Pixel(0, 0), CLR_INVALID);
        EXPECT_EQ(win32::OwnedGdiObjects(), before);

        MemoryImage target;
        target.Resize(nullptr, 2, 2);
        SetPixel(target.dc(), 0, 0, RGB(9, 9, 9));
        image.CopyTo(target.dc());
        EXPECT_EQ(target.Pixel(0, 0), RGB(9, 9, 9));
    }
    EXPECT_EQ(win32::OwnedGdiObjects(), before);
}

}  // namespace
