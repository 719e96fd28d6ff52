// Renders the side menu's pictures to menu_icons.png in the folder given as the
// one argument: all fifteen at 16, 20, 32 and 48 pixels on white and on the
// task pane's light blue, each with its name under it; then as a menu lists
// them, at 20 pixels beside their names; then enlarged four times pixel for
// pixel at 16 and 20 pixels, to judge the small sizes.
#include <windows.h>

#include <iterator>
#include <string>

#include "resources/icons/menu_icons.h"
#include "tests/support/png_writer.h"
#include "win32/dib.h"
#include "win32/gdi.h"

namespace {

using icons::MenuPicture;

constexpr int kWidth = 1240, kHeight = 1240, kZoom = 4;
constexpr COLORREF kWhite = RGB(255, 255, 255), kTaskPane = RGB(214, 224, 246);

const struct {
    MenuPicture picture;
    const char* name;
} kPictures[] = {
    {MenuPicture::Korvane, "Korvane"},
    {MenuPicture::Options, "Options"},
    {MenuPicture::InfoAndUpdates, "Info and Updates"},
    {MenuPicture::RamOptimizer, "Ram Optimizer"},
    {MenuPicture::SystemBoost, "System Boost"},
    {MenuPicture::CacheBoost, "Cache Boost"},
    {MenuPicture::Internet, "Internet Acceleration"},
    {MenuPicture::Lan, "LAN Optimizer"},
    {MenuPicture::Monitor, "Defrag Activity Monitor"},
    {MenuPicture::Exit, "Exit"},
    {MenuPicture::Configuration, "Configuration"},
    {MenuPicture::InfoVersion, "Info version"},
    {MenuPicture::WebSite, "Web Site"},
    {MenuPicture::Guide, "On-line Guide"},
    {MenuPicture::Donations, "Make Donations"},
};
constexpr int kCount = static_cast<int>(std::size(kPictures));

void Text(HDC dc, int x, int y, const std::string& text) {
    TextOutA(dc, x, y, text.c_str(), static_cast<int>(text.size()));
}

void CentredText(HDC dc, int left, int right, int y, const std::string& text) {
    RECT r{left, y, right, y + 16};
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void Band(HDC dc, int left, int top, int right, int bottom, COLORREF colour) {
    win32::Brush brush(CreateSolidBrush(colour));
    const RECT r{left, top, right, bottom};
    FillRect(dc, &r, brush.get());
}

void Icon(HDC dc, MenuPicture picture, int size, int x, int y) {
    const win32::PicturePtr icon = icons::MenuIcon(picture, size);
    if (icon) DrawIconEx(dc, x, y, icon->icon(), size, size, 0, nullptr, DI_NORMAL);
}

// Drawn at real size in a corner out of the way, then enlarged pixel for pixel.
void Zoomed(HDC dc, MenuPicture picture, int size, int x, int y, COLORREF background) {
    const int scratchX = kWidth - size, scratchY = kHeight - size;
    Band(dc, scratchX, scratchY, kWidth, kHeight, background);
    Icon(dc, picture, size, scratchX, scratchY);
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, x, y, size * kZoom, size * kZoom, dc, scratchX, scratchY, size, size, SRCCOPY);
    Band(dc, scratchX, scratchY, kWidth, kHeight, kWhite);
}

// Every picture at the four sizes side by side, bottoms aligned, its name below.
int AllSizes(HDC dc, int y, COLORREF background, const char* title) {
    constexpr int kPerRow = 8, kCell = 152, kRowHeight = 48 + 30;
    Text(dc, 8, y, title);
    y += 20;
    Band(dc, 0, y, kWidth, y + 2 * kRowHeight + 8, background);
    for (int i = 0; i < kCount; ++i) {
        const int left = 6 + (i % kPerRow) * kCell, top = y + 6 + (i / kPerRow) * kRowHeight;
        int x = left + 6;
        for (int size : {16, 20, 32, 48}) {
            Icon(dc, kPictures[i].picture, size, x, top + 48 - size);
            x += size + 6;
        }
        CentredText(dc, left, left + kCell - 4, top + 50, kPictures[i].name);
    }
    return y + 2 * kRowHeight + 8 + 12;
}

// The pictures as the side menu lists them: 20 pixels beside their names.
int AsAMenu(HDC dc, int y) {
    Text(dc, 8, y, "As a menu lists them, 20 x 20 beside their names, on white and on the task pane");
    y += 20;
    constexpr int kLine = 24;
    const COLORREF backgrounds[] = {kWhite, kTaskPane};
    for (int column = 0; column < 2; ++column) {
        const int left = 8 + column * 220;
        Band(dc, left, y, left + 200, y + kCount * kLine + 8, backgrounds[column]);
        for (int i = 0; i < kCount; ++i) {
            Icon(dc, kPictures[i].picture, 20, left + 10, y + 6 + i * kLine);
            Text(dc, left + 38, y + 8 + i * kLine, kPictures[i].name);
        }
    }
    return y + kCount * kLine + 8 + 12;
}

int Enlarged(HDC dc, int y, int size, COLORREF background, const char* on) {
    const std::string side = std::to_string(size);
    Text(dc, 8, y, std::string("Enlarged 4 x, ").append(side).append(" x ").append(side).append(on));
    y += 20;
    constexpr int kPerRow = 15;
    const int cell = 20 * kZoom + 2;
    for (int i = 0; i < kCount; ++i)
        Zoomed(dc, kPictures[i].picture, size, 8 + (i % kPerRow) * cell, y + (i / kPerRow) * (size * kZoom + 4),
               background);
    return y + size * kZoom + 12;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::string path = std::string(argv[1]) + "/menu_icons.png";
    return testsupport::DrawPng(path, kWidth, kHeight, [](HDC dc) {
        int y = 8;
        y = AllSizes(dc, y, kWhite, "The side menu's pictures at 16, 20, 32 and 48 pixels, on white");
        y = AllSizes(dc, y, kTaskPane, "The same on the task pane's light blue");
        y = AsAMenu(dc, y);
        for (int size : {16, 20}) {
            y = Enlarged(dc, y, size, kWhite, ", on white");
            y = Enlarged(dc, y, size, kTaskPane, ", on the task pane");
        }
    }) ? 0 : 1;
}
