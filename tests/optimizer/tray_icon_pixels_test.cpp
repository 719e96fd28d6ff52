// What the tray icon shows after a tick, drawn from the icon the taskbar was
// sent with the program's own pictures: the processor picture carries the
// figure the tooltip gives, the memory picture lights as many cells as the
// level of the load the tooltip gives.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "optimizer/tray_pictures.h"
#include "resources/icons/icons.h"
#include "tests/optimizer/controller_fixture.h"
#include "win32/dib.h"
#include "win32/gdi.h"

namespace optimizer::testing {
namespace {

constexpr COLORREF kBackground = RGB(255, 0, 255);

// The icon as the notification area draws it, over a magenta background, top row first.
std::vector<COLORREF> Drawn(HICON icon, int size) {
    BITMAPINFO bi = win32::TopDownDib(size, size, 32);
    void* bits = nullptr;
    win32::MemoryDC dc;
    win32::Bitmap bitmap(CreateDIBSection(dc.get(), &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
    std::vector<COLORREF> pixels;
    if (!bitmap || !icon) return pixels;
    win32::SelectScope hold(dc.get(), bitmap.get());
    win32::Brush magenta(CreateSolidBrush(kBackground));
    const RECT all{0, 0, size, size};
    FillRect(dc.get(), &all, magenta.get());
    DrawIconEx(dc.get(), 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    GdiFlush();
    const auto* p = static_cast<const std::uint32_t*>(bits);
    for (int i = 0; i < size * size; ++i) pixels.push_back(RGB((p[i] >> 16) & 0xFF, (p[i] >> 8) & 0xFF, p[i] & 0xFF));
    return pixels;
}

// How many pixels of two drawings differ (all of them when the sizes differ).
size_t Differing(const std::vector<COLORREF>& a, const std::vector<COLORREF>& b) {
    if (a.size() != b.size()) return std::max(a.size(), b.size());
    size_t differing = 0;
    for (size_t i = 0; i < a.size(); ++i) differing += a[i] != b[i];
    return differing;
}

// The digits as a user reads them: white strokes seven pixels tall, '#' for ink.
struct Glyph {
    char digit;
    std::vector<std::string> rows;
};
const Glyph kGlyphs[] = {
    {'0', {".##.", "#..#", "#..#", "#..#", "#..#", "#..#", ".##."}},
    {'1', {".#.", "##.", ".#.", ".#.", ".#.", ".#.", "###"}},
    {'2', {".##.", "#..#", "...#", "..#.", ".#..", "#...", "####"}},
    {'3', {".##.", "#..#", "...#", ".##.", "...#", "#..#", ".##."}},
    {'4', {"..#.", ".##.", "#.#.", "#.#.", "####", "..#.", "..#."}},
    {'5', {"####", "#...", "###.", "...#", "...#", "#..#", ".##."}},
    {'6', {".##.", "#...", "#...", "###.", "#..#", "#..#", ".##."}},
    {'7', {"####", "...#", "..#.", "..#.", ".#..", ".#..", ".#.."}},
    {'8', {".##.", "#..#", "#..#", ".##.", "#..#", "#..#", ".##."}},
    {'9', {".##.", "#..#", "#..#", ".###", "...#", "...#", ".##."}},
};

// The figure written in white on a picture: the runs of inked columns, each
// read against the digits above ('?' for a shape that is none of them).
std::string ReadFigure(const std::vector<COLORREF>& pixels, int size) {
    const auto ink = [&](int x, int y) { return pixels[static_cast<size_t>(y) * size + x] == RGB(255, 255, 255); };
    int top = size, bottom = -1;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (ink(x, y)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (bottom < 0) return "";
    const auto inkedColumn = [&](int x) {
        for (int y = top; y <= bottom; ++y)
            if (ink(x, y)) return true;
        return false;
    };
    std::string figure;
    for (int x = 0; x < size;) {
        if (!inkedColumn(x)) {
            ++x;
            continue;
        }
        const int left = x;
        while (x < size && inkedColumn(x)) ++x;
        std::vector<std::string> rows;
        for (int y = top; y <= bottom; ++y) {
            std::string row;
            for (int c = left; c < x; ++c) row += ink(c, y) ? '#' : '.';
            rows.push_back(row);
        }
        char digit = '?';
        for (const Glyph& g : kGlyphs)
            if (g.rows == rows) digit = g.digit;
        figure += digit;
    }
    return figure;
}

// The memory picture's strip of fifteen cells, across its middle row: how many
// from the left are lit (an unlit cell is near black).
int LitCells(const std::vector<COLORREF>& pixels) {
    constexpr int kSize = 20, kRow = 8, kFirst = 2;
    int lit = 0;
    while (lit < 15 && pixels[kRow * kSize + kFirst + lit] != RGB(24, 24, 24)) ++lit;
    return lit;
}

class TrayIconPixels : public ControllerTest {
protected:
    IconTrayPictures programPictures;
    TrayIconPixels() { trayPictures = &programPictures; }

    void TickWith(std::int64_t totalMiB, std::int64_t availMiB, int cpuLoad) {
        memory.total = totalMiB * kMiB;
        memory.avail = availMiB * kMiB;
        SetCpu(cpuLoad);
        Tick();
    }
};

TEST_F(TrayIconPixels, ProcessorPictureCarriesTheFigureOfTheTooltip) {
    Start();
    const struct {
        int cpu;
        std::int64_t total, avail;  // MiB
        const char* figure;
        const char* tooltip;
        int image;  // the picture drawn for that load
    } cases[] = {
        {37, 1000, 375, "37", "Korvane\rCPU used: 37%\rRAM used: 62%\rAuto Defrag: OFF", 38},  // 62.5
        {0, 3, 1, "0", "Korvane\rCPU used: 0%\rRAM used: 67%\rAuto Defrag: OFF", 1},           // 66.7
        {7, 1000, 365, "7", "Korvane\rCPU used: 7%\rRAM used: 64%\rAuto Defrag: OFF", 8},      // 63.5
        {46, 3000, 1999, "46", "Korvane\rCPU used: 46%\rRAM used: 33%\rAuto Defrag: OFF", 47},  // 33.37
        {81, 7, 6, "81", "Korvane\rCPU used: 81%\rRAM used: 14%\rAuto Defrag: OFF", 82},        // 14.3
        {99, 1000, 990, "99", "Korvane\rCPU used: 99%\rRAM used: 1%\rAuto Defrag: OFF", 100},
        {100, 1000, 0, "100", "Korvane\rCPU used: 100%\rRAM used: 100%\rAuto Defrag: OFF", 101},
        {58, 1000, 415, "58", "Korvane\rCPU used: 58%\rRAM used: 58%\rAuto Defrag: OFF", 59},  // 58.5: both loads alike
        {59, 1000, 415, "59", "Korvane\rCPU used: 59%\rRAM used: 58%\rAuto Defrag: OFF", 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("processor load " + std::to_string(c.cpu));
        TickWith(c.total, c.avail, c.cpu);
        EXPECT_EQ(notifyArea.tip, c.tooltip);
        const std::vector<COLORREF> shown = Drawn(notifyArea.icon, 16);
        ASSERT_EQ(shown.size(), 256u) << "no icon to draw";
        EXPECT_EQ(ReadFigure(shown, 16), c.figure);
        const win32::PicturePtr reference =
            win32::Picture::FromIcon(icons::MakeIcon(icons::CpuLoadPixels(c.image), 16));
        EXPECT_EQ(Differing(shown, Drawn(reference->icon(), 16)), 0u)
            << "pixels unlike the picture of image " << c.image;
    }
}

TEST_F(TrayIconPixels, MemoryPictureLightsTheLevelOfTheTooltipsLoad) {
    Start();
    window->Named<optimizer::OptionButton>("Option4").SetValue(true);  // "RAM Meter"
    const struct {
        std::int64_t total, avail;  // MiB
        int cpu;
        const char* tooltip;
        int level;  // cells lit
    } cases[] = {
        {1000, 375, 12, "Korvane\rCPU used: 12%\rRAM used: 62%\rAuto Defrag: OFF", 9},    // 62.5 rounds to 62
        {1000, 365, 12, "Korvane\rCPU used: 12%\rRAM used: 64%\rAuto Defrag: OFF", 10},   // 63.5 rounds to 64
        {3, 1, 40, "Korvane\rCPU used: 40%\rRAM used: 67%\rAuto Defrag: OFF", 10},        // 66.7
        {3, 2, 90, "Korvane\rCPU used: 90%\rRAM used: 33%\rAuto Defrag: OFF", 5},         // 33.3
        {1000, 945, 3, "Korvane\rCPU used: 3%\rRAM used: 6%\rAuto Defrag: OFF", 2},       // 5.5 rounds to 6
        {1000, 955, 3, "Korvane\rCPU used: 3%\rRAM used: 4%\rAuto Defrag: OFF", 1},       // 4.5 rounds to 4
        {1000, 445, 55, "Korvane\rCPU used: 55%\rRAM used: 56%\rAuto Defrag: OFF", 9},    // 55.5 rounds to 56
        {1000, 5, 1, "Korvane\rCPU used: 1%\rRAM used: 100%\rAuto Defrag: OFF", 15},      // 99.5 rounds to 100
        {1000, 15, 1, "Korvane\rCPU used: 1%\rRAM used: 98%\rAuto Defrag: OFF", 14},      // 98.5 rounds to 98
        {1000, 1000, 0, "Korvane\rCPU used: 0%\rRAM used: 0%\rAuto Defrag: OFF", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tooltip);
        TickWith(c.total, c.avail, c.cpu);
        EXPECT_EQ(notifyArea.tip, c.tooltip);
        const std::vector<COLORREF> shown = Drawn(notifyArea.icon, 20);
        ASSERT_EQ(shown.size(), 400u) << "no icon to draw";
        EXPECT_EQ(LitCells(shown), c.level);
        const win32::PicturePtr reference =
            win32::Picture::FromIcon(icons::MakeIcon(icons::MemoryLevelPixels(c.level), 20));
        EXPECT_EQ(Differing(shown, Drawn(reference->icon(), 20)), 0u)
            << "pixels unlike the picture of level " << c.level;
    }
}

}  // namespace
}  // namespace optimizer::testing
