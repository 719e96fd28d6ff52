// The pictures of the "Korvane" group's entries.
#include "resources/icons/menu_art_parts.h"

namespace icons::menu_art {

using namespace shapes;

void DrawSystemBoost(SmoothCanvas& c) {
    const Shape bolt = Polygon({{0.56, 0.03}, {0.15, 0.58}, {0.44, 0.58}, {0.34, 0.97},
                                {0.86, 0.40}, {0.57, 0.40}, {0.76, 0.03}});
    Bordered(c, bolt, kOrange, 0.03, 0.97);
}

void DrawCacheBoost(SmoothCanvas& c) {
    // The drive seen from above: case, platter with its spindle, and the head's arm.
    Bordered(c, RoundRect(0.06, 0.04, 0.74, 0.92, 0.08), kSteel, 0.04, 0.92);
    const Point spindle{0.40, 0.37};
    Bordered(c, Circle(spindle, 0.26), kPaper, 0.11, 0.63);
    c.Fill(Circle(spindle, Stroke(c, 0.06, 1.2)), Flat(kSteel.edge));
    const double arm = Stroke(c, 0.045, 1.0);
    c.Fill(Union({Line({0.64, 0.11}, {0.52, 0.34}, arm), Circle({0.64, 0.11}, Stroke(c, 0.045, 1.0))}),
           Flat(kNavy.bottom));

    // The speed mark: two chevrons, haloed in white so they stand off the case.
    const double line = Stroke(c, 0.10, 1.8);
    std::vector<Shape> chevrons;
    for (double dx : {0.0, 0.2}) {
        const Point a{0.60 + dx, 0.63}, tip{0.74 + dx, 0.77}, b{0.60 + dx, 0.91};
        chevrons.push_back(Union({Line(a, tip, line), Line(tip, b, line)}));
    }
    const Shape mark = Union(std::move(chevrons));
    c.Fill(Grown(mark, EdgeWidth(c)), Flat(kWhite));
    Bordered(c, mark, kGreen, 0.60, 0.94);
}

void DrawInternet(SmoothCanvas& c) { Globe(c, {0.5, 0.5}, 0.45); }

namespace {

// A monitor on its stand, `width` wide with its top-left corner at (left, top).
void Computer(SmoothCanvas& c, double left, double top, double width) {
    const double height = width * 0.74, centre = left + width / 2;
    const double bottom = top + height;
    c.Fill(Union({RoundRect(centre - width * 0.1, bottom - 0.02, centre + width * 0.1, bottom + 0.08, 0.0),
                  RoundRect(centre - width * 0.28, bottom + 0.06, centre + width * 0.28, bottom + 0.11, 0.02)}),
           Flat(kNavy.edge));
    Bordered(c, RoundRect(left, top, left + width, bottom, 0.05), kNavy);
    const double frame = Stroke(c, 0.05, 1.0) + EdgeWidth(c);
    c.Fill(RoundRect(left + frame, top + frame, left + width - frame, bottom - frame, 0.02),
           kSky.shade(top, bottom));
}

}  // namespace

void DrawLan(SmoothCanvas& c) {
    // The cable from the side of the one to the top of the other, drawn first
    // so that the monitors cover its ends.
    const double cable = Stroke(c, 0.08, 1.5);
    const Shape wire = Union({Line({0.50, 0.24}, {0.74, 0.24}, cable), Line({0.74, 0.24}, {0.74, 0.50}, cable)});
    c.Fill(Grown(wire, EdgeWidth(c)), Flat(kOrange.edge));
    c.Fill(wire, Flat(kOrange.bottom));
    Computer(c, 0.03, 0.06, 0.52);
    Computer(c, 0.45, 0.44, 0.52);
}

void DrawMonitor(SmoothCanvas& c) {
    const double left = 0.05, top = 0.08, right = 0.95, bottom = 0.92;
    const Shape window = RoundRect(left, top, right, bottom, 0.07);
    Bordered(c, window, kPaper, top, bottom);
    const double edge = EdgeWidth(c);
    const double titleBottom = top + Stroke(c, 0.2, 3.0);
    c.Fill(Clip(Grown(window, -edge), RoundRect(0, 0, 1, titleBottom, 0)), kBlue.shade(top, titleBottom));

    // The activity: four bars of different heights and colours on a base line.
    const double base = bottom - 0.12;
    const struct {
        double height;
        Tone tone;
    } bars[] = {{0.28, kGreen}, {0.44, kBlue}, {0.20, kOrange}, {0.36, kGreen}};
    const double barWidth = 0.14, step = 0.19, first = 0.5 - (3 * step + barWidth) / 2;
    for (int i = 0; i < 4; ++i) {
        const double x = first + i * step;
        c.Fill(RoundRect(x, base - bars[i].height, x + barWidth, base, 0.02), bars[i].tone.shade(base - 0.44, base));
    }
    c.Fill(Line({first - 0.02, base + 0.03}, {first + 3 * step + barWidth + 0.02, base + 0.03}, Stroke(c, 0.03, 1.0)),
           Flat(kSteel.edge));
}

void DrawExit(SmoothCanvas& c) {
    const Point centre{0.5, 0.5};
    Bordered(c, Circle(centre, 0.46), kRed, 0.04, 0.96);
    const double line = Stroke(c, 0.09, 1.7);
    // The gap at the top of the ring leaves room for the stem at small sizes too.
    c.Fill(Union({Arc({0.5, 0.54}, 0.22, line, 130, 410), Line({0.5, 0.22}, {0.5, 0.5}, line)}), Flat(kWhite));
}

}  // namespace icons::menu_art
