// Renders every tray picture to tray_icons.png in the folder given as the one
// argument: the 101 processor pictures and the 15 memory pictures at their real
// size on a light and a dark taskbar, as the system draws the icons, then
// enlarged four times pixel for pixel, and the memory pictures squeezed to the
// 16 x 16 that a notification area may ask for.
#include <windows.h>

#include <cstdio>
#include <string>

#include "resources/icons/icons.h"
#include "tests/support/png_writer.h"
#include "win32/dib.h"
#include "win32/gdi.h"

namespace {

constexpr int kWidth = 900, kHeight = 1320, kZoom = 4;
constexpr COLORREF kLightBar = RGB(212, 208, 200), kDarkBar = RGB(32, 32, 36);

void Text(HDC dc, int x, int y, const std::string& text) {
    TextOutA(dc, x, y, text.c_str(), static_cast<int>(text.size()));
}

void Band(HDC dc, int top, int height, COLORREF colour) {
    win32::Brush brush(CreateSolidBrush(colour));
    const RECT r{0, top, kWidth, top + height};
    FillRect(dc, &r, brush.get());
}

// One icon as the system draws it, at its own size or squeezed to drawSize.
void Icon(HDC dc, const win32::PicturePtr& picture, int size, int x, int y, int drawSize = 0) {
    if (!picture) return;
    DrawIconEx(dc, x, y, picture->icon(), drawSize ? drawSize : size, drawSize ? drawSize : size, 0, nullptr,
               DI_NORMAL);
}

void Zoomed(HDC dc, const win32::PicturePtr& picture, int size, int x, int y) {
    // Drawn at real size over the light taskbar colour in a corner out of the way, then enlarged pixel for pixel.
    const int scratchX = kWidth - size, scratchY = kHeight - size;
    win32::Brush brush(CreateSolidBrush(kLightBar));
    const RECT r{scratchX, scratchY, kWidth, kHeight};
    FillRect(dc, &r, brush.get());
    Icon(dc, picture, size, scratchX, scratchY);
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, x, y, size * kZoom, size * kZoom, dc, scratchX, scratchY, size, size, SRCCOPY);
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::string path = std::string(argv[1]) + "/tray_icons.png";
    return testsupport::DrawPng(path, kWidth, kHeight, [](HDC dc) {
        // Real size on two taskbars: 0..100 % in steps of one, then the 15 memory levels.
        int y = 8;
        Text(dc, 8, y, "Processor load 0..100 % (IL2 images 1..101), real size, light and dark taskbar");
        y += 20;
        for (COLORREF bar : {kLightBar, kDarkBar}) {
            Band(dc, y, 2 * 20 + 8, bar);
            for (int i = 0; i < icons::kCpuLoadImages; ++i)
                Icon(dc, icons::CpuLoadIcon(i + 1), 16, 8 + (i % 51) * 17, y + 4 + (i / 51) * 20);
            y += 2 * 20 + 8;
        }
        y += 8;
        Text(dc, 8, y, "Memory levels A1..A15 (IL1), real size 20 x 20, and squeezed to 16 x 16");
        y += 20;
        for (COLORREF bar : {kLightBar, kDarkBar}) {
            Band(dc, y, 28, bar);
            for (int i = 0; i < icons::kMemoryLevelImages; ++i) {
                Icon(dc, icons::MemoryLevelIcon(i + 1), 20, 8 + i * 24, y + 4);
                Icon(dc, icons::MemoryLevelIcon(i + 1), 20, 400 + i * 20, y + 6, 16);
            }
            y += 28;
        }

        // Enlarged four times, pixel for pixel.
        y += 12;
        Text(dc, 8, y, "Processor pictures enlarged 4 x (load in % under each)");
        y += 20;
        constexpr int kPerRow = 12, kCell = 16 * kZoom + 8;
        for (int i = 0; i < icons::kCpuLoadImages; ++i) {
            const int x = 8 + (i % kPerRow) * kCell, top = y + (i / kPerRow) * (kCell + 14);
            Zoomed(dc, icons::CpuLoadIcon(i + 1), 16, x, top);
            Text(dc, x + 22, top + 16 * kZoom + 1, std::to_string(i) + " %");
        }
        y += (icons::kCpuLoadImages + kPerRow - 1) / kPerRow * (kCell + 14) + 4;
        Text(dc, 8, y, "Memory pictures enlarged 4 x (key under each)");
        y += 20;
        for (int i = 0; i < icons::kMemoryLevelImages; ++i) {
            const int x = 8 + (i % 8) * (20 * kZoom + 8), top = y + (i / 8) * (20 * kZoom + 22);
            Zoomed(dc, icons::MemoryLevelIcon(i + 1), 20, x, top);
            char key[8];
            std::snprintf(key, sizeof key, "A%d", i + 1);
            Text(dc, x + 32, top + 20 * kZoom + 2, key);
        }
    }) ? 0 : 1;
}
