/*
 * Paints onto a square straight-alpha buffer by blending each colour over the pixel already there;
 * Fill is just Put repeated over a rectangle clipped to the canvas.
 */
#include "resources/icons/pixel_canvas.h"

#include <algorithm>
#include <cmath>

namespace icons {

void PixelCanvas::Put(int x, int y, Rgb colour, double coverage) {
    if (x < 0 || y < 0 || x >= size_ || y >= size_) return;
    coverage = std::clamp(coverage, 0.0, 1.0);
    if (coverage <= 0) return;
    std::uint32_t& p = pixels_[static_cast<size_t>(y) * size_ + x];
    // Source over destination, straight alpha.
    const double dstA = (p >> 24) / 255.0;
    // Alpha of source over destination: coverage 0.5 over an empty pixel gives 0.5, and over an
    // opaque one stays 1.
    const double outA = coverage + dstA * (1 - coverage);
    auto mix = [&](std::uint8_t src, int shift) {
        const double dst = (p >> shift) & 0xFF;
        // Each side's colour is weighted by its share of alpha, then divided by the result's alpha
        // to stay straight (not premultiplied). outA is above zero here because coverage is.
        // Example: white at coverage 0.5 over an empty pixel gives 255*0.5/0.5 = 255.
        const double v = (src * coverage + dst * dstA * (1 - coverage)) / outA;
        return static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L));
    };
    const auto a = static_cast<std::uint32_t>(std::clamp(std::lround(outA * 255), 0L, 255L));
    p = a << 24 | mix(colour.r, 16) << 16 | mix(colour.g, 8) << 8 | mix(colour.b, 0);
}

void PixelCanvas::Fill(int left, int top, int right, int bottom, Rgb colour, double coverage) {
    for (int y = std::max(top, 0); y < std::min(bottom, size_); ++y)
        for (int x = std::max(left, 0); x < std::min(right, size_); ++x) Put(x, y, colour, coverage);
}

}  // namespace icons
