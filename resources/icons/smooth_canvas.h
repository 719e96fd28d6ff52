#pragma once
// A straight-alpha canvas for pictures made of smooth shapes: each pixel is
// covered as far as the shape's edge reaches into it, so every size comes out
// anti-aliased from one description.
#include "resources/icons/icon_art.h"
#include "resources/icons/pixel_canvas.h"
#include "resources/icons/shapes.h"

namespace icons {

// A colour running from `top` at y = `from` to `bottom` at y = `to` (unit
// coordinates), constant beyond: the soft light-from-above shading.
struct Shade {
    Rgb top, bottom;
    double from = 0, to = 1;
};

inline Shade Flat(Rgb colour) { return {colour, colour}; }

class SmoothCanvas {
public:
    explicit SmoothCanvas(int size) : canvas_(size) {}

    int size() const { return canvas_.size(); }
    // One pixel in unit coordinates: strokes that must stay readable are kept
    // at least a pixel or two wide with it.
    double pixel() const { return 1.0 / canvas_.size(); }

    // Paints the shape over what is there, `opacity` (0..1) times its coverage.
    void Fill(const shapes::Shape& shape, const Shade& shade, double opacity = 1.0);

    Pixels Take() { return canvas_.Take(); }

private:
    PixelCanvas canvas_;
};

}  // namespace icons
