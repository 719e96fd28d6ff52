/*
 * Renders icons as 0xAARRGGBB pixel arrays from lists of layers in unit coordinates. Each layer is
 * a closure made by Disc, Box, Arc or Stroke that tells whether it covers a point and with what
 * colour. Render composites the layers in order at 4 x 4 sample points per pixel, averages the
 * samples premultiplied, and converts the result back to straight alpha. The two icon functions
 * only list layers, so every size comes from one description.
 */
#include "resources/icons/icon_art.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace icons {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Colour {
    double r, g, b, a;
};

// Layers painted in order; each tells, for a point in unit coordinates
// (0..1 across the icon), whether it covers it and with what colour.
using Layer = std::function<bool(double x, double y, Colour& c)>;

// Each sample sits at the centre of its cell in a 4 x 4 grid inside the pixel: for size 16, pixel
// 0 and sample 0 give x = (0 + 0.125) / 16 = 0.0078125; later layers paint over earlier ones.
Pixels Render(int size, const std::vector<Layer>& layers) {
    constexpr int kSamples = 4;
    Pixels out(static_cast<size_t>(size) * size);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const double x = (px + (sx + 0.5) / kSamples) / size;
                    const double y = (py + (sy + 0.5) / kSamples) / size;
                    Colour acc{0, 0, 0, 0};
                    for (const auto& layer : layers) {
                        Colour c{};
                        if (!layer(x, y, c)) continue;
                        // Source over destination, straight alpha.
                        const double outA = c.a + acc.a * (1 - c.a);
                        // When both the layer and the accumulated colour are fully transparent,
                        // outA is 0; the colour is then left as it was, which avoids dividing by
                        // zero.
                        if (outA > 0) {
                            acc.r = (c.r * c.a + acc.r * acc.a * (1 - c.a)) / outA;
                            acc.g = (c.g * c.a + acc.g * acc.a * (1 - c.a)) / outA;
                            acc.b = (c.b * c.a + acc.b * acc.a * (1 - c.a)) / outA;
                        }
                        acc.a = outA;
                    }
                    r += acc.r * acc.a;
                    g += acc.g * acc.a;
                    b += acc.b * acc.a;
                    a += acc.a;
                }
            }
            const double n = kSamples * kSamples;
            const double alpha = a / n;
            auto channel = [&](double premultiplied) {
                // Dividing the premultiplied mean by the mean alpha gives straight colour back:
                // two opaque red samples out of sixteen give alpha 0.125 and red 0.125 / 0.125 =
                // 1, a full red at low alpha rather than a darkened one.
                const double v = alpha > 0 ? premultiplied / n / alpha : 0;
                return static_cast<std::uint32_t>(std::clamp(std::lround(v * 255), 0L, 255L));
            };
            const auto A = static_cast<std::uint32_t>(std::clamp(std::lround(alpha * 255), 0L, 255L));
            out[static_cast<size_t>(py) * size + px] = A << 24 | channel(r) << 16 | channel(g) << 8 | channel(b);
        }
    }
    return out;
}

Colour Rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0, 1.0}; }

Layer Disc(double cx, double cy, double radius, Colour colour) {
    return [=](double x, double y, Colour& c) {
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > radius * radius) return false;
        c = colour;
        return true;
    };
}

Layer Box(double left, double top, double right, double bottom, Colour colour) {
    return [=](double x, double y, Colour& c) {
        if (x < left || x > right || y < top || y > bottom) return false;
        c = colour;
        return true;
    };
}

// A ring segment from angle `from` to `to` (radians, 0 pointing left, growing clockwise over the top).
Layer Arc(double cx, double cy, double inner, double outer, double from, double to, Colour start, Colour end) {
    return [=](double x, double y, Colour& c) {
        const double dx = x - cx, dy = y - cy;
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d < inner || d > outer) return false;
        // With y growing downward, a point left of the centre gives 0 and one above gives pi/2;
        // angles below -pi/2 (below and right) gain 2 pi, so a range such as -0.25 to kPi + 0.25
        // is one continuous interval over the top.
        double angle = std::atan2(-dy, -dx);  // 0 at the left, pi/2 at the top
        if (angle < -kPi / 2) angle += 2 * kPi;
        if (angle < from || angle > to) return false;
        const double t = (angle - from) / (to - from);
        c = {start.r + (end.r - start.r) * t, start.g + (end.g - start.g) * t, start.b + (end.b - start.b) * t, 1};
        return true;
    };
}

// A thick line segment with round ends.
Layer Stroke(double x1, double y1, double x2, double y2, double width, Colour colour) {
    return [=](double x, double y, Colour& c) {
        const double vx = x2 - x1, vy = y2 - y1;
        // t projects the point onto the segment, clamped to 0..1, so past either end the distance
        // is measured to that end point, which makes the round caps; width is the full thickness,
        // hence the comparison with width squared over 4.
        const double t = std::clamp(((x - x1) * vx + (y - y1) * vy) / (vx * vx + vy * vy), 0.0, 1.0);
        const double dx = x - (x1 + t * vx), dy = y - (y1 + t * vy);
        if (dx * dx + dy * dy > width * width / 4) return false;
        c = colour;
        return true;
    };
}

}  // namespace

Pixels ProgramIconPixels(int size) {
    // With 0 pointing left and pi/2 up, the tip lands near (0.31, 0.33), on the green side of the
    // arc.
    const double needle = kPi * 0.28;  // a low load: the needle leans left
    return Render(size, {
                            Disc(0.5, 0.5, 0.48, Rgb(0, 0, 96)),
                            Disc(0.5, 0.5, 0.42, Rgb(16, 32, 140)),
                            Arc(0.5, 0.56, 0.26, 0.36, -0.25, kPi + 0.25, Rgb(0, 200, 0), Rgb(255, 48, 48)),
                            Stroke(0.5, 0.56, 0.5 - 0.3 * std::cos(needle), 0.56 - 0.3 * std::sin(needle), 0.08,
                                   Rgb(255, 255, 255)),
                            Disc(0.5, 0.56, 0.07, Rgb(255, 255, 255)),
                            Box(0.3, 0.74, 0.7, 0.8, Rgb(224, 224, 224)),
                        });
}

Pixels FrameRamIconPixels(int size) {
    std::vector<Layer> layers = {
        Box(0.04, 0.28, 0.96, 0.76, Rgb(0, 96, 48)),     // board
        Box(0.06, 0.30, 0.94, 0.74, Rgb(0, 140, 70)),
        Box(0.44, 0.66, 0.50, 0.76, Rgb(255, 255, 255)),  // key notch
    };
    for (int i = 0; i < 4; ++i) {  // chips
        const double left = 0.10 + i * 0.21;
        layers.push_back(Box(left, 0.36, left + 0.16, 0.58, Rgb(24, 24, 24)));
        layers.push_back(Box(left + 0.02, 0.38, left + 0.05, 0.41, Rgb(120, 120, 120)));
    }
    for (int i = 0; i < 8; ++i) {  // gold contacts
        const double left = 0.08 + i * 0.108;
        // With a step of 0.108, this test skips i = 3 (left 0.404) and i = 4 (left 0.512), so six
        // of the eight contacts are drawn.
        if (left > 0.40 && left < 0.52) continue;
        layers.push_back(Box(left, 0.66, left + 0.06, 0.76, Rgb(230, 180, 40)));
    }
    return Render(size, layers);
}

}  // namespace icons
