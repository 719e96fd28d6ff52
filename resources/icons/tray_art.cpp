#include "resources/icons/tray_art.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "resources/icons/load_colours.h"
#include "resources/icons/pixel_canvas.h"
#include "resources/icons/pixel_font.h"

namespace icons {

namespace {

constexpr Rgb FromReference(std::uint32_t c) {
    return Rgb{static_cast<std::uint8_t>(c & 0xFF), static_cast<std::uint8_t>((c >> 8) & 0xFF),
               static_cast<std::uint8_t>((c >> 16) & 0xFF)};
}

// The colours of the load graphs: high, middle, low.
constexpr Rgb kHigh = FromReference(kGraphHigh);
constexpr Rgb kMiddle = FromReference(kGraphMiddle);
constexpr Rgb kLow = FromReference(kGraphLow);

constexpr Rgb kInk{255, 255, 255};
constexpr Rgb kInkOutline{0, 0, 0};

Rgb ProcessorColour(int load) { return FromReference(CpuGraphColour(load)); }

// The tile: a one-pixel frame with its four corner pixels left out, so it reads as rounded.
void Tile(PixelCanvas& c, int size, Rgb frame, Rgb inside) {
    c.Fill(1, 0, size - 1, size, frame);
    c.Fill(0, 1, size, size - 1, frame);
    c.Fill(1, 1, size - 1, size - 1, inside);
}

}  // namespace

Pixels CpuLoadPixels(int image) {
    constexpr int kSize = kCpuLoadIconSize;
    constexpr int kInside = kSize - 2;  // rows and columns within the frame
    const int load = std::clamp(image, 1, kCpuLoadImages) - 1;
    PixelCanvas c(kSize);
    Tile(c, kSize, Rgb{20, 20, 24}, Rgb{52, 56, 66});

    // The fill: whole rows, and the row above them covered by the fraction left over,
    // so that every percent adds to it.
    const double rows = load * kInside / 100.0;
    const int whole = static_cast<int>(std::floor(rows));
    const Rgb colour = ProcessorColour(load);
    c.Fill(1, kSize - 1 - whole, kSize - 1, kSize - 1, colour);
    c.Fill(1, kSize - 2 - whole, kSize - 1, kSize - 1 - whole, colour, rows - whole);

    const std::string figure = std::to_string(load);
    const int left = (kSize - DigitsWidth(figure) + 1) / 2;
    DrawDigits(c, left, 4, figure, kInk, kInkOutline);
    return c.Take();
}

Pixels MemoryLevelPixels(int level) {
    constexpr int kSize = kMemoryLevelIconSize;
    level = std::clamp(level, 1, kMemoryLevelImages);
    const Rgb colour = level >= 13 ? kHigh : level >= 8 ? kMiddle : kLow;
    PixelCanvas c(kSize);

    // The board, with its cut corners.
    constexpr int kLeft = 0, kRight = 19, kTop = 3, kBottom = 15;
    c.Fill(kLeft + 1, kTop, kRight - 1, kBottom, Rgb{0, 70, 35});
    c.Fill(kLeft, kTop + 1, kRight, kBottom - 1, Rgb{0, 70, 35});
    c.Fill(kLeft + 1, kTop + 1, kRight - 1, kBottom - 1, Rgb{0, 125, 62});

    // The strip of cells: lit up to the level, dark beyond.
    constexpr int kStripLeft = 2, kStripTop = 5, kStripBottom = 13;
    for (int cell = 1; cell <= kMemoryLevelImages; ++cell) {
        const int x = kStripLeft + cell - 1;
        c.Fill(x, kStripTop, x + 1, kStripBottom, cell <= level ? colour : Rgb{24, 24, 24});
    }

    // The strip reads as a long chip: short legs above and below it.
    for (int x = kStripLeft + 1; x < kStripLeft + kMemoryLevelImages; x += 2) {
        c.Put(x, kStripTop - 1, Rgb{150, 160, 150});
        c.Put(x, kStripBottom, Rgb{150, 160, 150});
    }

    // Gold contacts along the bottom edge, with the key notch.
    for (int x = kLeft + 1; x < kRight - 1; x += 2) {
        if (x >= 11 && x <= 12) continue;
        c.Fill(x, kBottom, x + 1, kBottom + 3, Rgb{232, 184, 48});
    }
    return c.Take();
}

}  // namespace icons
