/*
 * Draws the menu pictures on a SmoothCanvas from the shapes helpers and picks a drawing for each
 * MenuPicture. MenuPicturePixels returns empty pixels for a size outside 1..kMaxMenuPictureSize or
 * for an unlisted picture. It hands two entries to the icon drawings, and draws each other picture
 * with one function into a fresh canvas whose pixels are then taken.
 */
#include "resources/icons/menu_art.h"

#include "resources/icons/menu_art_parts.h"

namespace icons {

namespace menu_art {

using namespace shapes;

// An "i" of the given height: Stroke turns 0.2 of the height and minStemPixels into the stem
// width, the dot's radius follows that width, and the body starts 0.36 of the height below the
// top.
Shape InfoGlyph(Point centre, double height, double minStemPixels, const SmoothCanvas& c) {
    const double stem = Stroke(c, height * 0.2, minStemPixels);
    const double top = centre.y - height / 2, bottom = centre.y + height / 2;
    const double dotRadius = stem * 0.62;
    return Union({
        Circle({centre.x, top + dotRadius}, dotRadius),
        RoundRect(centre.x - stem / 2, top + height * 0.36, centre.x + stem / 2, bottom, stem * 0.2),
    });
}

void Globe(SmoothCanvas& c, Point centre, double radius) {
    Bordered(c, Circle(centre, radius), kSky, centre.y - radius, centre.y + radius);
    // The grid is clipped to a circle one edge width smaller, so its lines stay inside the disc's
    // outer edge width.
    const Shape inside = Circle(centre, radius - EdgeWidth(c));
    const double line = Stroke(c, radius * 0.09, 1.0);
    const Rgb grid{214, 236, 255};
    const double left = centre.x - radius, right = centre.x + radius;
    c.Fill(Clip(Union({
                     Line({left, centre.y}, {right, centre.y}, line),
                     Line({left, centre.y - radius * 0.5}, {right, centre.y - radius * 0.5}, line),
                     Line({left, centre.y + radius * 0.5}, {right, centre.y + radius * 0.5}, line),
                     Line({centre.x, centre.y - radius}, {centre.x, centre.y + radius}, line),
                     Rim(Ellipse(centre, radius * 0.48, radius), line),
                 }),
                inside),
           Flat(grid), 0.85);
}

void DrawOptions(SmoothCanvas& c) {
    const Point centre{0.5, 0.5};
    std::vector<Shape> parts{Circle(centre, 0.33)};
    // Eight rounded bars from the top centre, turned by 22.5 + 45 i about the centre, join the
    // disc; the 0.12 hole is cut after the union, so it passes through all of them.
    for (int i = 0; i < 8; ++i)
        parts.push_back(Turned(RoundRect(0.41, 0.04, 0.59, 0.5, 0.03), centre, 22.5 + i * 45));
    Bordered(c, Cut(Union(std::move(parts)), Circle(centre, 0.12)), kSteel, 0.04, 0.96);
    // The hub's rim, lighter, so the hole reads as a hole and not as a stain.
    c.Fill(Rim(Circle(centre, 0.12 + EdgeWidth(c) * 1.5), EdgeWidth(c)), Flat({222, 230, 244}), 0.8);
}

void DrawInfoAndUpdates(SmoothCanvas& c) {
    const Point centre{0.43, 0.43};
    Bordered(c, Circle(centre, 0.41), kBlue, 0.02, 0.84);
    c.Fill(InfoGlyph({centre.x, centre.y - 0.01}, 0.48, 1.6, c), Flat(kWhite));

    // The refresh badge, parted from the circle by a white halo: three
    // quarters of a turn ending in a head that points the way it turns.
    const Point badge{0.73, 0.73};
    const double radius = 0.24;
    // This white disc, one edge width larger than the badge, is filled before the badge, so only a
    // ring of that width stays white around it.
    c.Fill(Circle(badge, radius + EdgeWidth(c)), Flat(kWhite));
    Bordered(c, Circle(badge, radius), kGreen, badge.y - radius, badge.y + radius);
    const double line = Stroke(c, 0.05, 1.2);
    const double r = 0.125, head = Stroke(c, 0.07, 1.6);
    // The arc spans 90 to 345; the triangular head sits at the arc's radius right of the badge
    // centre, its tip head * 1.2 above its base.
    c.Fill(Union({
               Arc(badge, r, line, 90, 345),
               Polygon({{badge.x + r - head, badge.y + 0.01},
                        {badge.x + r + head, badge.y + 0.01},
                        {badge.x + r, badge.y - head * 1.2}}),
           }),
           Flat(kWhite));
}

}  // namespace menu_art

Pixels MenuPicturePixels(MenuPicture picture, int size) {
    using namespace menu_art;
    if (size < 1 || size > kMaxMenuPictureSize) return {};
    // The group of the program and the RAM entry show the very pictures of the
    // program icon and the RAM panel, so the menu and the windows agree.
    if (picture == MenuPicture::Korvane) return ProgramIconPixels(size);
    if (picture == MenuPicture::RamOptimizer) return FrameRamIconPixels(size);
    // Any picture not listed returns empty pixels before draw is called, so draw is never called
    // while null.
    void (*draw)(SmoothCanvas&) = nullptr;
    switch (picture) {
        case MenuPicture::Options: draw = DrawOptions; break;
        case MenuPicture::InfoAndUpdates: draw = DrawInfoAndUpdates; break;
        case MenuPicture::SystemBoost: draw = DrawSystemBoost; break;
        case MenuPicture::CacheBoost: draw = DrawCacheBoost; break;
        case MenuPicture::Internet: draw = DrawInternet; break;
        case MenuPicture::Lan: draw = DrawLan; break;
        case MenuPicture::Monitor: draw = DrawMonitor; break;
        case MenuPicture::Exit: draw = DrawExit; break;
        case MenuPicture::Configuration: draw = DrawConfiguration; break;
        case MenuPicture::InfoVersion: draw = DrawInfoVersion; break;
        case MenuPicture::WebSite: draw = DrawWebSite; break;
        case MenuPicture::Guide: draw = DrawGuide; break;
        case MenuPicture::Donations: draw = DrawDonations; break;
        default: return {};
    }
    SmoothCanvas canvas(size);
    draw(canvas);
    return canvas.Take();
}

}  // namespace icons
