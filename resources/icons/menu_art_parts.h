#pragma once
// What the side menu's pictures share: the palette, the bordered fill that
// keeps them apart from any background, and the drawing of each picture.
#include <algorithm>

#include "resources/icons/smooth_canvas.h"

namespace icons::menu_art {

// A colour of the palette: its light top and dark bottom, and the darker
// border that keeps its edge readable on white and on light blue alike.
struct Tone {
    Rgb top, bottom, edge;
    Shade shade(double from = 0, double to = 1) const { return {top, bottom, from, to}; }
};

inline constexpr Tone kBlue{{88, 160, 242}, {30, 98, 206}, {18, 56, 138}};
inline constexpr Tone kSky{{118, 196, 252}, {34, 112, 212}, {18, 62, 146}};
inline constexpr Tone kNavy{{58, 80, 162}, {22, 34, 104}, {10, 18, 70}};
inline constexpr Tone kSteel{{176, 190, 218}, {98, 116, 158}, {48, 62, 104}};
inline constexpr Tone kGreen{{100, 208, 108}, {30, 152, 66}, {16, 98, 42}};
inline constexpr Tone kOrange{{255, 206, 74}, {246, 138, 30}, {176, 86, 12}};
inline constexpr Tone kRed{{246, 104, 88}, {204, 40, 40}, {134, 22, 22}};
inline constexpr Tone kPink{{255, 116, 146}, {218, 40, 86}, {142, 20, 54}};
inline constexpr Tone kPaper{{255, 255, 255}, {214, 222, 234}, {108, 120, 144}};
inline constexpr Rgb kWhite{255, 255, 255};

// The border's width: one pixel at menu sizes, growing slowly with the picture.
inline double EdgeWidth(const SmoothCanvas& c) { return std::max(1.0, c.size() / 24.0) * c.pixel(); }
// A stroke `width` wide, but never thinner than `pixels` pixels.
inline double Stroke(const SmoothCanvas& c, double width, double pixels) {
    return std::max(width, pixels * c.pixel());
}

// The shape in its tone, with the tone's border along its edge.
inline void Bordered(SmoothCanvas& c, const shapes::Shape& shape, const Tone& tone, double from = 0, double to = 1) {
    c.Fill(shape, Flat(tone.edge));
    c.Fill(shapes::Grown(shape, -EdgeWidth(c)), tone.shade(from, to));
}

// A lower-case "i" of the given height, centred on `centre`.
shapes::Shape InfoGlyph(shapes::Point centre, double height, double minStemPixels, const SmoothCanvas& c);
// A globe of blue with light meridians and parallels.
void Globe(SmoothCanvas& c, shapes::Point centre, double radius);

// Groups.
void DrawOptions(SmoothCanvas& c);
void DrawInfoAndUpdates(SmoothCanvas& c);
// Entries of the "Korvane" group.
void DrawSystemBoost(SmoothCanvas& c);
void DrawCacheBoost(SmoothCanvas& c);
void DrawInternet(SmoothCanvas& c);
void DrawLan(SmoothCanvas& c);
void DrawMonitor(SmoothCanvas& c);
void DrawExit(SmoothCanvas& c);
// Entries of the "Options" and "Info and Updates" groups.
void DrawConfiguration(SmoothCanvas& c);
void DrawInfoVersion(SmoothCanvas& c);
void DrawWebSite(SmoothCanvas& c);
void DrawGuide(SmoothCanvas& c);
void DrawDonations(SmoothCanvas& c);

}  // namespace icons::menu_art
