/*
 * Draws the whole side menu into a DC from the groups and a finished layout: a vertical gradient
 * for the pane, then for each group a header and, if open, its body with the entries, and the
 * focus mark last. Colours come from one of two schemes chosen by the group's special flag; hover
 * and focus arrive in SideMenuLook. Pens and brushes are the stock DC ones, recoloured per shape,
 * so none are created.
 */
#include "shell/side_menu_paint.h"

#include <algorithm>

#include "win32/gdi.h"

namespace shell {

namespace {

struct Scheme {
    COLORREF headerLeft, headerRight;  // the header's gradient
    COLORREF caption, captionHover;    // also the chevron's
    COLORREF chevronFill, chevronEdge;
    COLORREF body;
};

// The main group stands out with a dark header; the others are light.
constexpr Scheme kSpecial{RGB(33, 70, 150),   RGB(72, 120, 206),  RGB(255, 255, 255), RGB(200, 222, 255),
                          RGB(56, 98, 182),   RGB(178, 200, 240), RGB(242, 246, 253)};
constexpr Scheme kNormal{RGB(255, 255, 255), RGB(198, 211, 240), RGB(32, 64, 140),   RGB(70, 125, 225),
                         RGB(255, 255, 255), RGB(160, 180, 222), RGB(226, 233, 248)};
constexpr COLORREF kPaneTop = RGB(196, 208, 230);
constexpr COLORREF kPaneBottom = RGB(146, 165, 205);
constexpr COLORREF kBodyEdge = RGB(255, 255, 255);
constexpr COLORREF kEntryText = RGB(32, 72, 160);
constexpr COLORREF kEntryHover = RGB(66, 130, 235);
constexpr COLORREF kEntryDisabled = RGB(140, 148, 165);

// A caption too wide for its box ends in an ellipsis, and DT_NOPREFIX shows an ampersand as itself
// rather than as an underlined access key.
constexpr UINT kTextFormat = DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS | DT_NOPREFIX;

void Fill(HDC dc, const RECT& r, COLORREF colour) {
    SetDCBrushColor(dc, colour);
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void Gradient(HDC dc, const RECT& r, COLORREF from, COLORREF to, ULONG mode) {
    auto vertex = [](LONG x, LONG y, COLORREF c) {
        // TRIVERTEX takes 16-bit channels, so each 8-bit value moves to the high byte: 255 becomes
        // 0xFF00.
        return TRIVERTEX{x, y, static_cast<COLOR16>(GetRValue(c) << 8), static_cast<COLOR16>(GetGValue(c) << 8),
                         static_cast<COLOR16>(GetBValue(c) << 8), 0};
    };
    TRIVERTEX ends[2] = {vertex(r.left, r.top, from), vertex(r.right, r.bottom, to)};
    GRADIENT_RECT span{0, 1};
    GradientFill(dc, ends, 2, &span, 1, mode);
}

void Icon(HDC dc, HICON icon, const RECT& box) {
    if (icon) DrawIconEx(dc, box.left, box.top, icon, box.right - box.left, box.bottom - box.top, 0, nullptr, DI_NORMAL);
}

void Text(HDC dc, const std::string& text, RECT box, HFONT font, COLORREF colour) {
    win32::SelectScope select(dc, font);
    SetTextColor(dc, colour);
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &box, kTextFormat);
}

// Two stacked chevrons, pointing up while the group is open (a click closes it).
void Chevrons(HDC dc, const RECT& circle, bool up, const SideMenuMetrics& m) {
    const int cx = (circle.left + circle.right - 1) / 2, cy = (circle.top + circle.bottom - 1) / 2;
    const int arm = m.Scale(3), step = m.Scale(4), thick = std::max(2, m.Scale(2));
    // Centres the pair, whose height is step + arm + thick - 1: at 96 DPI that is 4 + 3 + 2 - 1 =
    // 8, so the first chevron starts 4 above the centre.
    const int top = cy - (step + arm + thick - 1) / 2;
    for (int k = 0; k < 2; ++k) {
        const int y = top + k * step;
        for (int o = 0; o < thick; ++o) {
            // The last point of a polyline is not drawn: each arm ends one pixel beyond.
            const POINT upward[3] = {{cx - arm, y + arm + o}, {cx, y + o}, {cx + arm + 1, y + arm + 1 + o}};
            const POINT downward[3] = {{cx - arm, y + o}, {cx, y + arm + o}, {cx + arm + 1, y - 1 + o}};
            Polyline(dc, up ? upward : downward, 3);
        }
    }
}

void PaintHeader(HDC dc, const SideMenuGroup& group, const SideMenuGroupPlace& place, const SideMenuMetrics& m,
                 const SideMenuFonts& fonts, bool hover) {
    const Scheme& s = group.special ? kSpecial : kNormal;
    const RECT& h = place.header;
    {
        // Rounded at the top only: the body continues the box below.
        const int d = 2 * m.headerRadius;
        // The round rectangle reaches d pixels below the header, which pushes its lower corners
        // out of it; the AND with the plain header rectangle cuts them off.
        win32::Region shape(CreateRoundRectRgn(h.left, h.top, h.right + 1, h.bottom + d, d, d));
        win32::Region square(CreateRectRgnIndirect(&h));
        CombineRgn(shape.get(), shape.get(), square.get(), RGN_AND);
        SelectClipRgn(dc, shape.get());
        Gradient(dc, h, s.headerLeft, s.headerRight, GRADIENT_FILL_RECT_H);
        SelectClipRgn(dc, nullptr);
    }
    Icon(dc, group.icon, place.icon);
    const COLORREF ink = hover ? s.captionHover : s.caption;
    Text(dc, group.caption, place.caption, fonts.Get(true, false), ink);

    win32::SelectScope pen(dc, GetStockObject(DC_PEN));
    win32::SelectScope brush(dc, GetStockObject(DC_BRUSH));
    SetDCPenColor(dc, s.chevronEdge);
    SetDCBrushColor(dc, s.chevronFill);
    Ellipse(dc, place.chevron.left, place.chevron.top, place.chevron.right, place.chevron.bottom);
    // The chevrons take the caption's colour, so they light up with it on hover.
    SetDCPenColor(dc, ink);
    Chevrons(dc, place.chevron, group.expanded, m);
}

// A small arrow pointing up and out: the entry leaves the program for a web page.
void LinkMark(HDC dc, int left, const RECT& row, COLORREF colour, const SideMenuMetrics& m) {
    // At 96 DPI the arrow is 6 pixels and its head 6 * 2 / 3 = 4; the head never goes below 2.
    const int size = m.linkMark, head = std::max(2, size * 2 / 3);
    const int top = (row.top + row.bottom) / 2 - size / 2 - 1;
    win32::SelectScope pen(dc, GetStockObject(DC_PEN));
    SetDCPenColor(dc, colour);
    const int right = left + size;
    for (int o = 0; o < std::max(1, m.Scale(1)); ++o) {
        // The shaft runs from the lower left corner to one pixel past the upper right, since a
        // polyline leaves out its last point; the tip draws the head's top edge, then its right
        // edge.
        const POINT shaft[2] = {{left + o, top + size}, {right + 1 + o, top - 1}};
        const POINT tip[3] = {{right - head + o, top}, {right + o, top}, {right + o, top + head + 1}};
        Polyline(dc, shaft, 2);
        Polyline(dc, tip, 3);
    }
}

void PaintBody(HDC dc, const SideMenuGroup& group, const SideMenuGroupPlace& place, const SideMenuMetrics& m,
               const SideMenuFonts& fonts, const MenuSpot& hover, int g) {
    const Scheme& s = group.special ? kSpecial : kNormal;
    const RECT& b = place.body;
    // White first, then the scheme's colour inset one pixel at the left, right and bottom, which
    // leaves a white edge on those sides and none at the top, where the header meets the body.
    Fill(dc, b, kBodyEdge);
    Fill(dc, RECT{b.left + 1, b.top, b.right - 1, b.bottom - 1}, s.body);
    for (int e = 0; e < static_cast<int>(group.entries.size()); ++e) {
        const SideMenuEntry& entry = group.entries[e];
        const SideMenuEntryPlace& at = place.entries[e];
        // A disabled entry stays grey even under the pointer; a lit one gets the underlined font
        // as well as the hover colour.
        const bool lit = entry.enabled && hover == MenuSpot{g, e};
        const COLORREF ink = !entry.enabled ? kEntryDisabled : lit ? kEntryHover : kEntryText;
        Icon(dc, entry.icon, at.icon);
        Text(dc, entry.caption, at.caption, fonts.Get(entry.bold, lit), ink);
        if (entry.link) LinkMark(dc, at.caption.right + m.linkGap, at.row, ink, m);
    }
}

void PaintFocus(HDC dc, const SideMenuLayout& layout, const MenuSpot& focus, const SideMenuMetrics& m) {
    if (focus.IsNone() || focus.group >= layout.GroupCount()) return;
    RECT mark = focus.IsHeader() ? layout.HeaderRect(focus.group) : layout.EntryRect(focus.group, focus.entry);
    // An entry of a closed group has an empty rectangle, so it gets no mark.
    if (IsRectEmpty(&mark)) return;
    if (focus.IsHeader()) InflateRect(&mark, -m.Scale(2), -m.Scale(2));
    // The dotted pattern of DrawFocusRect takes the DC's text and background colours, set here to
    // black and white.
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));
    DrawFocusRect(dc, &mark);
}

}  // namespace

void PaintSideMenu(HDC dc, const RECT& client, const std::vector<SideMenuGroup>& groups,
                   const SideMenuLayout& layout, const SideMenuMetrics& metrics, const SideMenuFonts& fonts,
                   const SideMenuLook& look) {
    Gradient(dc, client, kPaneTop, kPaneBottom, GRADIENT_FILL_RECT_V);
    // A transparent text background lets captions lie on the gradients; the old mode is restored
    // at the end.
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    // Taking the smaller count keeps both the groups and the layout's places in range if the two
    // differ.
    const int count = std::min(static_cast<int>(groups.size()), layout.GroupCount());
    for (int g = 0; g < count; ++g) {
        const SideMenuGroupPlace& place = layout.Group(g);
        PaintHeader(dc, groups[g], place, metrics, fonts, look.hover == MenuSpot{g, MenuSpot::kHeader});
        if (groups[g].expanded) PaintBody(dc, groups[g], place, metrics, fonts, look.hover, g);
    }
    // Drawn last, over headers and entries, and only while showFocus is set.
    if (look.showFocus) PaintFocus(dc, layout, look.focus, metrics);
    SetBkMode(dc, oldMode);
}

}  // namespace shell
