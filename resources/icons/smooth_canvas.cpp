#include "resources/icons/smooth_canvas.h"

#include <algorithm>
#include <cmath>

namespace icons {

namespace {

Rgb ShadeAt(const Shade& shade, double y) {
    const double span = shade.to - shade.from;
    const double t = span > 0 ? std::clamp((y - shade.from) / span, 0.0, 1.0) : 0.0;
    auto mix = [t](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
    };
    return {mix(shade.top.r, shade.bottom.r), mix(shade.top.g, shade.bottom.g), mix(shade.top.b, shade.bottom.b)};
}

}  // namespace

void SmoothCanvas::Fill(const shapes::Shape& shape, const Shade& shade, double opacity) {
    const int n = canvas_.size();
    for (int py = 0; py < n; ++py) {
        const double y = (py + 0.5) / n;
        const Rgb colour = ShadeAt(shade, y);
        for (int px = 0; px < n; ++px) {
            // The distance in pixels from the pixel's centre to the edge gives
            // the share of the pixel inside: half at the edge, all one pixel in.
            const double distance = shape({(px + 0.5) / n, y}) * n;
            const double coverage = std::clamp(0.5 - distance, 0.0, 1.0);
            if (coverage > 0) canvas_.Put(px, py, colour, coverage * opacity);
        }
    }
}

}  // namespace icons
