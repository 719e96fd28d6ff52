#pragma once
// A small straight-alpha canvas for pictures drawn pixel by pixel: the tray
// pictures are too small for smooth shapes and must stay crisp.
#include <cstdint>
#include <utility>

#include "resources/icons/icon_art.h"

namespace icons {

struct Rgb {
    std::uint8_t r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

class PixelCanvas {
public:
    explicit PixelCanvas(int size) : size_(size), pixels_(static_cast<size_t>(size) * size, 0) {}

    int size() const { return size_; }

    // Paints `colour` over pixel (x, y) with the given coverage (0..1); outside the canvas, nothing.
    void Put(int x, int y, Rgb colour, double coverage = 1.0);
    // Paints the rectangle [left, right) x [top, bottom), clipped to the canvas.
    void Fill(int left, int top, int right, int bottom, Rgb colour, double coverage = 1.0);

    const Pixels& pixels() const { return pixels_; }
    Pixels Take() { return std::move(pixels_); }

private:
    int size_;
    Pixels pixels_;
};

}  // namespace icons
