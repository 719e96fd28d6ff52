/*
 * Paints a panel under its controls: the grey container base, a white rounded card with the icon,
 * two rules, the section headers and the indicator shapes, converting every twip position to
 * pixels at the panel's DPI. A Shape keeps its own fill colour and, when that changes, tells its
 * panel, which then repaints only that shape's rectangle. DrawSurface paints these layers in
 * order, each covering the one before.
 */
#include "panel.h"

#include "colour.h"
#include "gdi.h"
#include "twips.h"

namespace optimizer {

using namespace geometry;

void Shape::SetFillColor(std::uint32_t colour) {
    // Setting the same colour returns at once, so nothing is repainted.
    if (colour == fill_) return;
    fill_ = colour;
    panel_.ShapeChanged(*this);
}

Panel::Panel(ControlHost& host, const PanelSpec& layout, int dpi, HICON icon)
    : Container(host, kPanelGrey), layout_(layout), dpi_(dpi), icon_(icon) {
    // One Shape per ShapeSpec, in layout order, each holding a reference back to this panel.
    for (const auto& s : layout_.shapes) shapes_.push_back(std::make_unique<Shape>(*this, s));
}

int Panel::Px(int twips) const { return win32::TwipsToPixels(twips, dpi_); }

COLORREF Panel::ControlBackground() const { return RGB(255, 255, 255); }  // controls stand on the white card

void Panel::InvalidateTwips(int left, int top, int width, int height) {
    if (!hwnd()) return;
    // Each edge is converted on its own, from left + width rather than from the width, so boxes
    // that meet in twips also meet in pixels.
    RECT r{Px(left), Px(top), Px(left + width), Px(top + height)};
    // RDW_ALLCHILDREN also repaints the child controls over that area, such as a label standing on
    // an indicator.
    RedrawWindow(hwnd(), &r, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void Panel::ShapeChanged(const Shape& shape) {
    // The container is told the surface changed before the shape's rectangle is invalidated.
    SurfaceChanged();
    const ShapeSpec& s = shape.layout();
    InvalidateTwips(s.left, s.top, s.width, s.height);
}

void Panel::RoundBox(HDC dc, int left, int top, int width, int height, std::uint32_t fill,
                     std::uint32_t border) const {
    // The brush, pen and selections free and restore themselves when RoundBox returns.
    win32::Brush brush(CreateSolidBrush(win32::ResolveColour(fill)));
    win32::Pen pen(CreatePen(PS_SOLID, 1, win32::ResolveColour(border)));
    win32::SelectScope b(dc, brush.get()), p(dc, pen.get());
    // Small boxes get half the card's corner plus 2 pixels; e.g. a card corner of 20 pixels gives
    // 12.
    const int round = Px(kCornerRound) / 2 + 2;
    RoundRect(dc, Px(left), Px(top), Px(left + width), Px(top + height), round, round);
}

void Panel::PaintCard(HDC dc) const {
    win32::Brush brush(CreateSolidBrush(RGB(255, 255, 255)));
    // The null pen leaves the card with no outline, only its fill.
    win32::SelectScope b(dc, brush.get()), p(dc, GetStockObject(NULL_PEN));
    const int round = Px(kCornerRound);
    // A null pen draws one pixel short on the right and bottom: add it back.
    RoundRect(dc, Px(kCardLeft), Px(kCardTop), Px(kCardLeft + kCardWidth) + 1, Px(kCardTop + kCardHeight) + 1,
              round, round);
    // Drawn only when the panel was given an icon.
    if (icon_) DrawIconEx(dc, Px(kIconLeft), Px(kIconTop), icon_, Px(kIconSize), Px(kIconSize), 0, nullptr, DI_NORMAL);
}

void Panel::PaintRules(HDC dc) const {
    win32::Pen vertical(CreatePen(PS_SOLID, 1, win32::ResolveColour(layout_.verticalRule)));
    win32::Pen horizontal(CreatePen(PS_SOLID, 1, win32::ResolveColour(layout_.horizontalRule)));
    {
        win32::SelectScope p(dc, vertical.get());
        MoveToEx(dc, Px(kVerticalRuleX), Px(kVerticalRuleTop), nullptr);
        LineTo(dc, Px(kVerticalRuleX), Px(kVerticalRuleBottom));
    }
    // Selected only after the vertical pen's scope has ended, so the selections do not overlap.
    win32::SelectScope p(dc, horizontal.get());
    MoveToEx(dc, Px(kHorizontalRuleLeft), Px(kHorizontalRuleY), nullptr);
    LineTo(dc, Px(kHorizontalRuleRight), Px(kHorizontalRuleY));
}

void Panel::PaintSection(HDC dc, const SectionSpec& section) const {
    win32::Pen rule(CreatePen(PS_SOLID, 1, win32::ResolveColour(kHeaderBorder)));
    {
        win32::SelectScope p(dc, rule.get());
        // The rule runs through the middle of the header's height, and the rounded box drawn after
        // it covers the part they share.
        const int y = Px(section.top + kSectionHeight / 2);
        MoveToEx(dc, Px(kSectionLeft), y, nullptr);
        LineTo(dc, Px(kSectionRuleRight), y);
    }
    RoundBox(dc, kSectionLeft, section.top, kSectionWidth, kSectionHeight, kHeaderFill, kHeaderBorder);
}

void Panel::PaintShape(HDC dc, const Shape& shape) const {
    const ShapeSpec& s = shape.layout();
    RoundBox(dc, s.left, s.top, s.width, s.height, shape.FillColor(), s.border);
}

void Panel::DrawSurface(HDC dc) const {
    // Order matters: base, card, rules, section headers, then shapes, each painted over the one
    // before.
    Container::DrawSurface(dc);
    PaintCard(dc);
    PaintRules(dc);
    for (const auto& section : layout_.sections) PaintSection(dc, section);
    for (const auto& shape : shapes_) PaintShape(dc, *shape);
}

}  // namespace optimizer
