// The pictures of the "Options" and "Info and Updates" groups' entries.
#include <cmath>

#include "resources/icons/menu_art_parts.h"

namespace icons::menu_art {

using namespace shapes;

void DrawConfiguration(SmoothCanvas& c) {
    Bordered(c, RoundRect(0.06, 0.06, 0.94, 0.94, 0.16), kNavy, 0.06, 0.94);
    const struct {
        double knob;
        Tone tone;
    } sliders[] = {{0.64, kOrange}, {0.34, kGreen}, {0.56, kSky}};
    const double track = Stroke(c, 0.05, 1.0);
    for (int i = 0; i < 3; ++i) {
        const double y = 0.29 + i * 0.21;
        c.Fill(Line({0.22, y}, {0.78, y}, track), Flat({150, 172, 222}));
        const double k = sliders[i].knob;
        Bordered(c, RoundRect(k - 0.075, y - 0.095, k + 0.075, y + 0.095, 0.03), sliders[i].tone, y - 0.095,
                 y + 0.095);
    }
}

void DrawInfoVersion(SmoothCanvas& c) {
    const Point centre{0.5, 0.5};
    const double ring = Stroke(c, 0.09, 1.6);
    c.Fill(Circle(centre, 0.46), kBlue.shade(0.04, 0.96));
    c.Fill(Circle(centre, 0.46 - ring), kPaper.shade(0.1, 0.9));
    c.Fill(InfoGlyph(centre, 0.52, 1.8, c), kBlue.shade(0.24, 0.76));
}

void DrawWebSite(SmoothCanvas& c) {
    Globe(c, {0.42, 0.42}, 0.38);
    // The house, haloed in white so that it stands in front of the globe.
    const Shape roof = Polygon({{0.46, 0.68}, {0.71, 0.45}, {0.96, 0.68}});
    const Shape walls = RoundRect(0.53, 0.62, 0.89, 0.93, 0.02);
    c.Fill(Grown(Union({roof, walls}), EdgeWidth(c)), Flat(kWhite));
    Bordered(c, walls, kPaper, 0.62, 0.93);
    Bordered(c, roof, kOrange, 0.45, 0.68);
    c.Fill(RoundRect(0.66, 0.75, 0.76, 0.93, 0.01), Flat(kNavy.bottom));
}

void DrawGuide(SmoothCanvas& c) {
    // The page block shows at the right and the bottom of the cover.
    Bordered(c, RoundRect(0.20, 0.11, 0.87, 0.94, 0.04), kPaper);
    const Shape cover = RoundRect(0.12, 0.05, 0.80, 0.88, 0.05);
    Bordered(c, cover, kGreen, 0.05, 0.88);
    c.Fill(Clip(RoundRect(0.12, 0.05, 0.22, 0.88, 0), cover), Flat(kGreen.edge), 0.7);

    // The question mark: a hook, its stem and the dot.
    const double line = Stroke(c, 0.09, 1.6);
    const double x = 0.52, hookY = 0.34, r = 0.12;
    const double endAngle = -40 * 3.14159265358979323846 / 180;
    const Point hookEnd{x + r * std::cos(endAngle), hookY - r * std::sin(endAngle)};
    c.Fill(Union({
               Arc({x, hookY}, r, line, -40, 165),
               Line(hookEnd, {x, hookY + 0.17}, line),
               Line({x, hookY + 0.17}, {x, hookY + 0.23}, line),
               Circle({x, hookY + 0.38}, line * 0.62),
           }),
           Flat(kWhite));
}

namespace {

// Where a line from `from` touches the circle, on the side given by `turn` (+1 or -1).
Point Tangent(Point from, Point centre, double radius, int turn) {
    const double dx = from.x - centre.x, dy = from.y - centre.y;
    const double d = std::sqrt(dx * dx + dy * dy);
    const double a = std::atan2(dy, dx) + turn * std::acos(radius / d);
    return {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
}

}  // namespace

void DrawDonations(SmoothCanvas& c) {
    const double r = 0.215;
    const Point leftLobe{0.30, 0.36}, rightLobe{0.70, 0.36}, tip{0.5, 0.90};
    const Shape heart = Union({
        Circle(leftLobe, r),
        Circle(rightLobe, r),
        Polygon({Tangent(tip, leftLobe, r, 1), leftLobe, {0.5, 0.36}, rightLobe, Tangent(tip, rightLobe, r, -1), tip}),
    });
    Bordered(c, heart, kPink, 0.14, 0.9);
    c.Fill(Turned(Ellipse({0.29, 0.30}, 0.085, 0.05), {0.29, 0.30}, 35), Flat(kWhite), 0.55);
}

}  // namespace icons::menu_art
