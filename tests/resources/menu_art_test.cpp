// The side menu's pictures: their form at the sizes the menu asks for, told
// apart from one another, the colour each is known by, and the Windows icons
// made from them.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "resources/icons/menu_icons.h"
#include "tests/support/live_gdi_objects.h"
#include "win32/dib.h"
#include "win32/gdi.h"

namespace {

using icons::MenuPicture;

const struct {
    MenuPicture picture;
    const char* name;
} kPictures[] = {
    {MenuPicture::Korvane, "Korvane"},
    {MenuPicture::Options, "Options"},
    {MenuPicture::InfoAndUpdates, "InfoAndUpdates"},
    {MenuPicture::RamOptimizer, "RamOptimizer"},
    {MenuPicture::SystemBoost, "SystemBoost"},
    {MenuPicture::CacheBoost, "CacheBoost"},
    {MenuPicture::Internet, "Internet"},
    {MenuPicture::Lan, "Lan"},
    {MenuPicture::Monitor, "Monitor"},
    {MenuPicture::Exit, "Exit"},
    {MenuPicture::Configuration, "Configuration"},
    {MenuPicture::InfoVersion, "InfoVersion"},
    {MenuPicture::WebSite, "WebSite"},
    {MenuPicture::Guide, "Guide"},
    {MenuPicture::Donations, "Donations"},
};

int Alpha(std::uint32_t p) { return static_cast<int>(p >> 24); }
int Channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

std::string Trace(const char* name, int size) {
    return std::string(name).append(" at ").append(std::to_string(size));
}

// The family of colour a user would name a pixel by; greys and whites have none.
std::string ColourName(std::uint32_t p) {
    const double r = Channel(p, 16), g = Channel(p, 8), b = Channel(p, 0);
    const double high = std::max({r, g, b}), low = std::min({r, g, b});
    if (high < 40 || high - low < 0.3 * high) return "";
    double hue = high == r ? 60 * std::fmod((g - b) / (high - low) + 6, 6.0)
                 : high == g ? 60 * ((b - r) / (high - low) + 2)
                             : 60 * ((r - g) / (high - low) + 4);
    if (hue < 15 || hue >= 315) return "red";
    if (hue < 65) return "orange";
    if (hue < 170) return "green";
    if (hue < 260) return "blue";
    return "purple";
}

// The colour family of most of the picture's opaque, coloured pixels.
std::string MainColour(const icons::Pixels& pixels) {
    std::map<std::string, int> count;
    for (std::uint32_t p : pixels)
        if (Alpha(p) >= 192) {
            const std::string name = ColourName(p);
            if (!name.empty()) ++count[name];
        }
    std::string best;
    for (const auto& [name, n] : count)
        if (best.empty() || n > count[best]) best = name;
    return best;
}

// The picture blended over a background as the system should show it, channel by channel.
std::uint32_t OverBackground(std::uint32_t p, COLORREF background) {
    const int a = Alpha(p);
    auto mix = [a](int over, int under) { return (over * a + under * (255 - a) + 127) / 255; };
    return static_cast<std::uint32_t>(mix(Channel(p, 16), GetRValue(background))) << 16 |
           static_cast<std::uint32_t>(mix(Channel(p, 8), GetGValue(background))) << 8 |
           static_cast<std::uint32_t>(mix(Channel(p, 0), GetBValue(background)));
}

// The icon drawn by the system into a 32-bit DIB filled with `background`, as 0x00RRGGBB.
std::vector<std::uint32_t> DrawnIcon(HICON icon, int size, COLORREF background) {
    BITMAPINFO bi = win32::TopDownDib(size, size, 32);
    void* bits = nullptr;
    win32::MemoryDC dc;
    win32::Bitmap bitmap(CreateDIBSection(dc.get(), &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap || !bits) return {};
    win32::SelectScope hold(dc.get(), bitmap.get());
    win32::Brush brush(CreateSolidBrush(background));
    const RECT all{0, 0, size, size};
    FillRect(dc.get(), &all, brush.get());
    if (!DrawIconEx(dc.get(), 0, 0, icon, size, size, 0, nullptr, DI_NORMAL)) return {};
    GdiFlush();
    const auto* p = static_cast<const std::uint32_t*>(bits);
    std::vector<std::uint32_t> out(p, p + static_cast<size_t>(size) * size);
    for (auto& v : out) v &= 0x00FFFFFF;
    return out;
}

}  // namespace

// At every size asked for, even ones that split the drawing unevenly: the right
// number of pixels, nothing in the four corners, and a middle that is mostly ink.
TEST(MenuPictures, EverySizeIsInkedInTheMiddleAndSeeThroughInTheCorners) {
    for (const auto& [picture, name] : kPictures) {
        for (int size : {16, 20, 27, 32, 48}) {
            SCOPED_TRACE(Trace(name, size));
            const icons::Pixels pixels = icons::MenuPicturePixels(picture, size);
            ASSERT_EQ(pixels.size(), static_cast<size_t>(size) * size);
            const int last = size - 1;
            for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
                EXPECT_EQ(Alpha(pixels[static_cast<size_t>(y) * size + x]), 0) << "corner " << x << "," << y;
            // The middle half across and down.
            int inked = 0, all = 0;
            for (int y = size / 4; y < size - size / 4; ++y)
                for (int x = size / 4; x < size - size / 4; ++x, ++all)
                    inked += Alpha(pixels[static_cast<size_t>(y) * size + x]) >= 128;
            EXPECT_GE(inked * 2, all) << inked << " of " << all << " middle pixels inked";
        }
    }
}

// Told apart at the menu's size: every two pictures differ clearly in at least
// a fifth of their pixels (colour weighted by coverage, or coverage itself).
TEST(MenuPictures, EveryTwoDifferClearlyAtTheMenusSize) {
    constexpr int kSize = 20;
    auto weighted = [](std::uint32_t p, int shift) { return Channel(p, shift) * Alpha(p) / 255; };
    for (const auto& a : kPictures) {
        const icons::Pixels pa = icons::MenuPicturePixels(a.picture, kSize);
        for (const auto& b : kPictures) {
            if (&b <= &a) continue;
            const icons::Pixels pb = icons::MenuPicturePixels(b.picture, kSize);
            ASSERT_EQ(pa.size(), pb.size());
            int differing = 0;
            for (size_t i = 0; i < pa.size(); ++i) {
                int most = std::abs(Alpha(pa[i]) - Alpha(pb[i]));
                for (int shift : {16, 8, 0})
                    most = std::max(most, std::abs(weighted(pa[i], shift) - weighted(pb[i], shift)));
                differing += most > 64;
            }
            EXPECT_GE(differing * 5, kSize * kSize) << a.name << " and " << b.name << ": only " << differing
                                                    << " pixels differ";
        }
    }
}

// The colour a user knows each by, at the smallest size and the largest.
TEST(MenuPictures, ShowTheColourEachIsKnownBy) {
    const struct {
        MenuPicture picture;
        const char* name;
        const char* colour;
    } cases[] = {
        {MenuPicture::Korvane, "Korvane", "blue"},
        {MenuPicture::InfoAndUpdates, "InfoAndUpdates", "blue"},
        {MenuPicture::RamOptimizer, "RamOptimizer", "green"},
        {MenuPicture::SystemBoost, "SystemBoost", "orange"},
        {MenuPicture::Internet, "Internet", "blue"},
        {MenuPicture::Exit, "Exit", "red"},
        {MenuPicture::Guide, "Guide", "green"},
        {MenuPicture::Donations, "Donations", "red"},
    };
    for (const auto& c : cases)
        for (int size : {16, 48})
            EXPECT_EQ(MainColour(icons::MenuPicturePixels(c.picture, size)), c.colour) << Trace(c.name, size);
}

// The program's group and the RAM entry show the program icon and the RAM
// panel's module themselves, so the menu and the windows never disagree.
TEST(MenuPictures, ProgramAndRamEntriesShowTheProgramsOwnPictures) {
    for (int size : {16, 20, 48}) {
        EXPECT_EQ(icons::MenuPicturePixels(MenuPicture::Korvane, size), icons::ProgramIconPixels(size)) << size;
        EXPECT_EQ(icons::MenuPicturePixels(MenuPicture::RamOptimizer, size), icons::FrameRamIconPixels(size)) << size;
    }
}

// Sizes from one pixel to the largest Windows icon; nothing outside them, and
// nothing for a number that is no picture.
TEST(MenuPictures, SizesOutsideTheRangeOrUnknownPicturesGiveNothing) {
    for (int size : {1, 2, icons::kMaxMenuPictureSize}) {
        EXPECT_EQ(icons::MenuPicturePixels(MenuPicture::Lan, size).size(), static_cast<size_t>(size) * size) << size;
        const win32::PicturePtr icon = icons::MenuIcon(MenuPicture::Lan, size);
        EXPECT_TRUE(icon && icon->icon()) << size;
    }
    for (int size : {0, -1, -20, icons::kMaxMenuPictureSize + 1, 100000}) {
        EXPECT_TRUE(icons::MenuPicturePixels(MenuPicture::Exit, size).empty()) << size;
        EXPECT_EQ(icons::MenuIcon(MenuPicture::Exit, size), nullptr) << size;
    }
    for (int number : {-1, 15, 1000}) {
        EXPECT_TRUE(icons::MenuPicturePixels(static_cast<MenuPicture>(number), 20).empty()) << number;
        EXPECT_EQ(icons::MenuIcon(static_cast<MenuPicture>(number), 20), nullptr) << number;
    }
}

// As the menu draws them: the system's rendering of each icon over a background
// is the picture blended over it, pixel for pixel, at the menu's size and at one
// that divides unevenly.
TEST(MenuIcons, DrawThePicturesPixels) {
    const COLORREF background = RGB(214, 224, 246);
    for (const auto& [picture, name] : kPictures) {
        for (int size : {20, 27}) {
            SCOPED_TRACE(Trace(name, size));
            const win32::PicturePtr icon = icons::MenuIcon(picture, size);
            ASSERT_TRUE(icon && icon->icon());
            ICONINFO info{};
            ASSERT_TRUE(GetIconInfo(icon->icon(), &info));
            win32::Bitmap colour(info.hbmColor), mask(info.hbmMask);
            BITMAP b{};
            ASSERT_TRUE(GetObjectA(colour.get(), sizeof b, &b));
            EXPECT_EQ(b.bmWidth, size);
            EXPECT_EQ(b.bmHeight, size);

            const icons::Pixels pixels = icons::MenuPicturePixels(picture, size);
            const std::vector<std::uint32_t> drawn = DrawnIcon(icon->icon(), size, background);
            ASSERT_EQ(drawn.size(), pixels.size());
            int wrong = 0;
            for (size_t i = 0; i < pixels.size(); ++i) {
                const std::uint32_t want = OverBackground(pixels[i], background);
                int most = 0;
                for (int shift : {16, 8, 0})
                    most = std::max(most, std::abs(Channel(want, shift) - Channel(drawn[i], shift)));
                if (most > 2 && ++wrong <= 3)
                    ADD_FAILURE() << "pixel " << i % size << "," << i / size << ": drawn " << std::hex << drawn[i]
                                  << ", picture over the background " << want;
            }
            EXPECT_EQ(wrong, 0);
        }
    }
}

// The menu makes these again at every change of DPI or theme; nothing may stay behind.
TEST(MenuIcons, MakingAndDestroyingThemLeaksNoGdiObject) {
    const long before = testsupport::LiveGdiObjects();
    ASSERT_GE(before, 0);
    {
        const win32::PicturePtr held = icons::MenuIcon(MenuPicture::Guide, 20);
        ASSERT_TRUE(held && held->icon());
        EXPECT_GT(testsupport::LiveGdiObjects(), before) << "the count sees the icon's bitmaps";
    }
    constexpr int kCycles = 2100;  // every picture 140 times, at two sizes
    for (int i = 0; i < kCycles; ++i) {
        const auto& p = kPictures[static_cast<size_t>(i) % std::size(kPictures)];
        const win32::PicturePtr icon = icons::MenuIcon(p.picture, i % 2 ? 16 : 20);
        ASSERT_TRUE(icon && icon->icon()) << p.name << ", cycle " << i;
    }
    EXPECT_EQ(testsupport::LiveGdiObjects(), before);
}
