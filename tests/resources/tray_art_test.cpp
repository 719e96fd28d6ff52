// The tray's level pictures: what a user reads on them (the figure, how far
// the fill reaches, its colour), checked pixel by pixel against literals, and
// the Windows icons made from them.
#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "resources/icons/icons.h"
#include "tests/support/live_gdi_objects.h"
#include "win32/dib.h"
#include "win32/gdi.h"

namespace {

constexpr std::uint32_t Opaque(int r, int g, int b) {
    return 0xFF000000u | static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 |
           static_cast<std::uint32_t>(b);
}

// The graph colours: high, middle, low.
constexpr std::uint32_t kHigh = Opaque(255, 64, 64);
constexpr std::uint32_t kMiddle = Opaque(255, 150, 100);
constexpr std::uint32_t kLow = Opaque(0, 192, 0);
constexpr std::uint32_t kTileInside = Opaque(52, 56, 66);
constexpr std::uint32_t kUnlitCell = Opaque(24, 24, 24);

// A picture as text, one character per pixel, so that a failure shows what the user would see.
std::vector<std::string> Art(const icons::Pixels& pixels, int size) {
    const std::vector<std::pair<std::uint32_t, char>> legend = {
        {Opaque(20, 20, 24), '='}, {kTileInside, ' '},         {kLow, 'g'},
        {kMiddle, 'o'},            {kHigh, 'r'},               {Opaque(255, 255, 255), '#'},
        {Opaque(0, 0, 0), 'k'},    {Opaque(0, 70, 35), 'b'},   {Opaque(0, 125, 62), 'p'},
        {kUnlitCell, 'x'},         {Opaque(150, 160, 150), 'l'}, {Opaque(232, 184, 48), 'c'},
    };
    std::vector<std::string> rows;
    for (int y = 0; y < size; ++y) {
        std::string row;
        for (int x = 0; x < size; ++x) {
            const std::uint32_t p = pixels[static_cast<size_t>(y) * size + x];
            char c = (p >> 24) == 0 ? '.' : '?';
            for (const auto& [colour, mark] : legend)
                if (p == colour) c = mark;
            row += c;
        }
        rows.push_back(row);
    }
    return rows;
}

// How many rows of a column of the processor picture the fill covers, counted
// from the bottom of the tile: whole rows count 1, the blended top row its share.
double FillAmount(const icons::Pixels& pixels, int column) {
    constexpr int kSize = icons::kCpuLoadIconSize;
    double amount = 0;
    for (int y = kSize - 2; y >= 1; --y) {
        const std::uint32_t p = pixels[static_cast<size_t>(y) * kSize + column];
        if (p == kTileInside) break;
        const std::uint32_t fill = p == kLow || p == kMiddle || p == kHigh ? p : 0;
        if (fill) {
            amount += 1;
            continue;
        }
        // A blend of the tile and one fill colour: its share on the channel that differs most.
        double best = 0;
        for (std::uint32_t colour : {kLow, kMiddle, kHigh}) {
            for (int shift : {16, 8}) {
                const double from = (kTileInside >> shift) & 0xFF, to = (colour >> shift) & 0xFF;
                const double share = (((p >> shift) & 0xFF) - from) / (to - from);
                if (to - from > 100 && share > 0 && share < 1) best = share;
            }
        }
        amount += best;
        break;
    }
    return amount;
}

struct Drawn {
    int size;
    std::vector<COLORREF> pixels;
    COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * size + x]; }
};

// The icon as the system draws it over a magenta background.
Drawn DrawOnMagenta(HICON icon, int size) {
    BITMAPINFO bi = win32::TopDownDib(size, size, 32);
    void* bits = nullptr;
    win32::MemoryDC dc;
    win32::Bitmap bitmap(CreateDIBSection(dc.get(), &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
    Drawn out{size, {}};
    if (!bitmap) return out;
    win32::SelectScope hold(dc.get(), bitmap.get());
    win32::Brush magenta(CreateSolidBrush(RGB(255, 0, 255)));
    const RECT all{0, 0, size, size};
    FillRect(dc.get(), &all, magenta.get());
    DrawIconEx(dc.get(), 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    GdiFlush();
    const auto* p = static_cast<const std::uint32_t*>(bits);
    for (int i = 0; i < size * size; ++i)
        out.pixels.push_back(RGB((p[i] >> 16) & 0xFF, (p[i] >> 8) & 0xFF, p[i] & 0xFF));
    return out;
}

SIZE IconBitmapSize(HICON icon) {
    ICONINFO info{};
    if (!GetIconInfo(icon, &info)) return {};
    win32::Bitmap colour(info.hbmColor), mask(info.hbmMask);
    BITMAP b{};
    GetObjectA(colour.get(), sizeof b, &b);
    return {b.bmWidth, b.bmHeight};
}

}  // namespace

// The figure a user reads, and the fill around it: empty at 0 %, half at 50 %,
// full at 100 % (where the narrow one lets three digits fit).
TEST(TrayCpuPicture, ShowsTheLoadFigureOverItsFill) {
    struct Case {
        int image;
        std::vector<std::string> art;
    };
    const Case cases[] = {
        {1,
         {".==============.", "=              =", "=              =", "=     kkkk     =", "=    kk##kk    =",
          "=    k#kk#k    =", "=    k#kk#k    =", "=    k#kk#k    =", "=    k#kk#k    =", "=    k#kk#k    =",
          "=    kk##kk    =", "=     kkkk     =", "=              =", "=              =", "=              =",
          ".==============."}},
        {51,
         {".==============.", "=              =", "=              =", "=  kkkkkkkkkk  =", "=  k####kk##kk =",
          "=  k#kkkk#kk#k =", "=  k###kk#kk#k =", "=  kkkk#k#kk#k =", "=ookkkk#k#kk#ko=", "=ook#kk#k#kk#ko=",
          "=ookk##kkk##kko=", "=oookkkkokkkkoo=", "=oooooooooooooo=", "=oooooooooooooo=", "=oooooooooooooo=",
          ".==============."}},
        {101,
         {".==============.", "=rrrrrrrrrrrrrr=", "=rrrrrrrrrrrrrr=", "=rkkkrkkkkrkkkk=", "=kk#kkk##kkk##kk",
          "=k##kk#kk#k#kk#k", "=kk#kk#kk#k#kk#k", "=rk#kk#kk#k#kk#k", "=rk#kk#kk#k#kk#k", "=kk#kk#kk#k#kk#k",
          "=k###kk##kkk##kk", "=kkkkkkkkkrkkkk=", "=rrrrrrrrrrrrrr=", "=rrrrrrrrrrrrrr=", "=rrrrrrrrrrrrrr=",
          ".==============."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("image " + std::to_string(c.image));
        const icons::Pixels pixels = icons::CpuLoadPixels(c.image);
        ASSERT_EQ(pixels.size(), 16u * 16u);
        EXPECT_EQ(Art(pixels, 16), c.art);
    }
}

// Image n stands for n-1 %: green up to 45 %, orange from 46 % to 80 %, red above.
TEST(TrayCpuPicture, FillColourFollowsTheProcessorGraphThresholds) {
    const struct {
        int image;
        std::uint32_t colour;
    } cases[] = {{9, kLow}, {46, kLow}, {47, kMiddle}, {81, kMiddle}, {82, kHigh}, {101, kHigh}};
    for (const auto& c : cases) {
        SCOPED_TRACE("image " + std::to_string(c.image));
        const icons::Pixels pixels = icons::CpuLoadPixels(c.image);
        for (int x = 1; x <= 14; ++x) EXPECT_EQ(pixels[14 * 16 + x], c.colour) << "bottom row, column " << x;
    }
}

// Every percent raises the fill (beside the figure, where it is never hidden),
// and every eight percent add at least one whole row.
TEST(TrayCpuPicture, FillRisesWithEveryPercent) {
    std::vector<double> fill;
    for (int image = 1; image <= 100; ++image)
        for (int column : {1, 14}) {
            const double amount = FillAmount(icons::CpuLoadPixels(image), column);
            if (column == 1) fill.push_back(amount);
            else EXPECT_DOUBLE_EQ(amount, fill.back()) << "both sides alike at image " << image;
        }
    EXPECT_EQ(fill[0], 0.0);
    for (size_t load = 1; load < fill.size(); ++load) EXPECT_GT(fill[load], fill[load - 1]) << "at " << load << " %";
    for (size_t load = 0; load + 8 < fill.size(); ++load)
        EXPECT_GE(static_cast<int>(fill[load + 8]), static_cast<int>(fill[load]) + 1) << "from " << load << " %";
    EXPECT_NEAR(fill[99], 13.86, 0.01);  // 14 rows inside the frame
}

// The memory picture: a module whose strip lights one more cell, from the left,
// at each of the 15 levels.
TEST(TrayMemoryPicture, LightsOneCellPerLevelInTheLevelColour) {
    const std::uint32_t colours[16] = {0,       kLow,    kLow,    kLow,    kLow,  kLow,  kLow,  kLow,
                                       kMiddle, kMiddle, kMiddle, kMiddle, kMiddle, kHigh, kHigh, kHigh};
    for (int level = 1; level <= 15; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const icons::Pixels pixels = icons::MemoryLevelPixels(level);
        ASSERT_EQ(pixels.size(), 20u * 20u);
        for (int y = 5; y <= 12; ++y) {
            int lit = 0;
            while (lit < 15 && pixels[static_cast<size_t>(y) * 20 + 2 + lit] == colours[level]) ++lit;
            EXPECT_EQ(lit, level) << "row " << y;
            for (int x = 2 + lit; x < 17; ++x) EXPECT_EQ(pixels[static_cast<size_t>(y) * 20 + x], kUnlitCell);
        }
    }
    const std::vector<std::string> level8 = {
        "....................", "....................", "....................", ".bbbbbbbbbbbbbbbbb..",
        "bpplplplplplplplppb.", "bpooooooooxxxxxxxpb.", "bpooooooooxxxxxxxpb.", "bpooooooooxxxxxxxpb.",
        "bpooooooooxxxxxxxpb.", "bpooooooooxxxxxxxpb.", "bpooooooooxxxxxxxpb.", "bpooooooooxxxxxxxpb.",
        "bpooooooooxxxxxxxpb.", "bpplplplplplplplppb.", ".bbbbbbbbbbbbbbbbb..", ".c.c.c.c.c...c.c.c..",
        ".c.c.c.c.c...c.c.c..", ".c.c.c.c.c...c.c.c..", "....................", "....................",
    };
    EXPECT_EQ(Art(icons::MemoryLevelPixels(8), 20), level8);
}

TEST(TrayPictures, OutOfRangeNumbersTakeTheNearestPicture) {
    const struct {
        int asked, shown;
    } cpu[] = {{0, 1}, {-7, 1}, {102, 101}, {1000, 101}}, memory[] = {{0, 1}, {-1, 1}, {16, 15}, {99, 15}};
    for (const auto& c : cpu) EXPECT_EQ(icons::CpuLoadPixels(c.asked), icons::CpuLoadPixels(c.shown)) << c.asked;
    for (const auto& c : memory)
        EXPECT_EQ(icons::MemoryLevelPixels(c.asked), icons::MemoryLevelPixels(c.shown)) << c.asked;
    EXPECT_NE(icons::CpuLoadPixels(100), icons::CpuLoadPixels(101));
    EXPECT_NE(icons::MemoryLevelPixels(14), icons::MemoryLevelPixels(15));
}

// As the notification area draws them: at their size, see-through where nothing is drawn.
TEST(TrayIcons, DrawAtTheirSizeWithSeeThroughEdges) {
    const win32::PicturePtr cpu = icons::CpuLoadIcon(38), memory = icons::MemoryLevelIcon(8);
    ASSERT_TRUE(cpu && cpu->icon());
    ASSERT_TRUE(memory && memory->icon());
    EXPECT_EQ(IconBitmapSize(cpu->icon()).cx, 16);
    EXPECT_EQ(IconBitmapSize(cpu->icon()).cy, 16);
    EXPECT_EQ(IconBitmapSize(memory->icon()).cx, 20);
    EXPECT_EQ(IconBitmapSize(memory->icon()).cy, 20);

    const Drawn c = DrawOnMagenta(cpu->icon(), 16);
    ASSERT_EQ(c.pixels.size(), 256u);
    EXPECT_EQ(c.At(0, 0), RGB(255, 0, 255));
    EXPECT_EQ(c.At(15, 15), RGB(255, 0, 255));
    EXPECT_EQ(c.At(1, 14), RGB(0, 192, 0));  // 37 %: low
    EXPECT_EQ(c.At(5, 4), RGB(255, 255, 255));  // the top of the 3
    EXPECT_EQ(c.At(5, 5), RGB(0, 0, 0));        // inside the 3: its outline
    const Drawn m = DrawOnMagenta(memory->icon(), 20);
    ASSERT_EQ(m.pixels.size(), 400u);
    EXPECT_EQ(m.At(0, 0), RGB(255, 0, 255));
    EXPECT_EQ(m.At(19, 10), RGB(255, 0, 255));
    EXPECT_EQ(m.At(9, 8), RGB(255, 150, 100));  // the eighth cell: middle
    EXPECT_EQ(m.At(10, 8), RGB(24, 24, 24));
}

// The controller makes these again and again; nothing may stay behind.
TEST(TrayIcons, MakingAndDestroyingThemLeaksNoGdiObject) {
    const long before = testsupport::LiveGdiObjects();
    ASSERT_GE(before, 0);
    for (int round = 0; round < 5; ++round) {
        std::vector<win32::PicturePtr> held;
        for (int image = 1; image <= icons::kCpuLoadImages; ++image) held.push_back(icons::CpuLoadIcon(image));
        for (int level = 1; level <= icons::kMemoryLevelImages; ++level) held.push_back(icons::MemoryLevelIcon(level));
        for (const auto& p : held) ASSERT_TRUE(p && p->icon());
        if (round == 0) {
            EXPECT_GT(testsupport::LiveGdiObjects(), before) << "the count sees the icons' bitmaps";
        }
    }
    EXPECT_EQ(testsupport::LiveGdiObjects(), before);
}
