#include "form/panel.h"

#include <algorithm>
#include <set>
#include <vector>

#include "form/label.h"
#include "win32/colour.h"
#include "win32/gdi.h"
#include "win32/twips.h"

namespace form {

using namespace geometry;

void Shape::SetFillColor(std::uint32_t colour) {
    if (colour == fill_) return;
    fill_ = colour;
    panel_.ShapeChanged(*this);
}

Panel::Panel(ControlHost& host, const PanelSpec& layout, int dpi, HICON icon)
    : Container(host, kPanelGrey), layout_(layout), dpi_(dpi), icon_(icon) {
    for (const auto& s : layout_.shapes) shapes_.push_back(std::make_unique<Shape>(*this, s));
}

int Panel::Px(int twips) const { return win32::TwipsToPixels(twips, dpi_); }

COLORREF Panel::ControlBackground() const { return RGB(255, 255, 255); }  // controls stand on the white card

void Panel::InvalidateTwips(int left, int top, int width, int height) {
    if (!hwnd()) return;
    RECT r{Px(left), Px(top), Px(left + width), Px(top + height)};
    RedrawWindow(hwnd(), &r, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void Panel::ShapeChanged(const Shape& shape) {
    SurfaceChanged();
    const ShapeSpec& s = shape.layout();
    InvalidateTwips(s.left, s.top, s.width, s.height);
}

void Panel::RoundBox(HDC dc, int left, int top, int width, int height, std::uint32_t fill,
                     std::uint32_t border) const {
    win32::Brush brush(CreateSolidBrush(win32::ResolveColour(fill)));
    win32::Pen pen(CreatePen(PS_SOLID, 1, win32::ResolveColour(border)));
    win32::SelectScope b(dc, brush.get()), p(dc, pen.get());
    const int round = Px(kCornerRound) / 2 + 2;
    RoundRect(dc, Px(left), Px(top), Px(left + width), Px(top + height), round, round);
}

void Panel::PaintCard(HDC dc) const {
    win32::Brush brush(CreateSolidBrush(RGB(255, 255, 255)));
    win32::SelectScope b(dc, brush.get()), p(dc, GetStockObject(NULL_PEN));
    const int round = Px(kCornerRound);
    // A null pen draws one pixel short on the right and bottom: add it back.
    RoundRect(dc, Px(kCardLeft), Px(kCardTop), Px(kCardLeft + kCardWidth) + 1, Px(kCardTop + kCardHeight) + 1,
              round, round);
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
    win32::SelectScope p(dc, horizontal.get());
    MoveToEx(dc, Px(kHorizontalRuleLeft), Px(kHorizontalRuleY), nullptr);
    LineTo(dc, Px(kHorizontalRuleRight), Px(kHorizontalRuleY));
}

void Panel::PaintSection(HDC dc, const SectionSpec& section) const {
    win32::Pen rule(CreatePen(PS_SOLID, 1, win32::ResolveColour(kHeaderBorder)));
    {
        win32::SelectScope p(dc, rule.get());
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

namespace {

RECT PlacedIn(HWND parent, HWND child) {
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

}  // namespace

// The form puts a control close after some labels (a slider after its
// caption). Where the caption's text runs into it at this DPI, that control
// and what follows it on the row move along, just clear of the text; rows
// whose controls start in one column move alike, so the column stays straight.
// Labels that overlap labels stay as the form has them (a notice over a header).
void Panel::MakeRoomForLabelTexts() {
    std::vector<HWND> children;
    for (HWND w = GetWindow(hwnd(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) children.push_back(w);
    struct Row {
        int column;  // where the first control that moves starts
        int shift;
        std::vector<HWND> moving;
    };
    std::vector<Row> rows;
    for (HWND w : children) {
        const Label* label = Label::FromWindow(w);
        if (!label || label->Alignment() != Align::Left) continue;
        const RECT form = label->LayoutBox(), text = label->TextBox();
        const auto onRowAfter = [&](const RECT& r) {
            return r.top < form.bottom && r.bottom > form.top && r.left > (form.left + form.right) / 2;
        };
        Row row{text.right, 0, {}};
        for (HWND other : children) {
            const RECT r = PlacedIn(hwnd(), other);
            if (other == w || Label::FromWindow(other) || !onRowAfter(r) || r.left >= text.right) continue;
            row.shift = std::max<int>(row.shift, text.right - r.left);
            row.column = std::min<int>(row.column, r.left);
        }
        if (row.shift <= 0) continue;
        for (HWND other : children)
            if (other != w && onRowAfter(PlacedIn(hwnd(), other)) && PlacedIn(hwnd(), other).left >= row.column)
                row.moving.push_back(other);
        rows.push_back(std::move(row));
    }
    std::set<HWND> moved;  // once each, should two rows share a control
    for (const Row& row : rows) {
        int shift = row.shift;
        for (const Row& other : rows)
            if (other.column == row.column) shift = std::max(shift, other.shift);
        for (HWND w : row.moving) {
            if (!moved.insert(w).second) continue;
            if (Label* label = Label::FromWindow(w)) {
                label->MoveBy(shift);
                continue;
            }
            const RECT r = PlacedIn(hwnd(), w);
            SetWindowPos(w, nullptr, r.left + shift, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
}

LRESULT Panel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Shown for the first time once the optimizer window has placed all its controls.
    if (message == WM_SHOWWINDOW && wParam && !roomMade_) {
        roomMade_ = true;
        MakeRoomForLabelTexts();
    }
    return Container::HandleMessage(message, wParam, lParam);
}

void Panel::DrawSurface(HDC dc) const {
    Container::DrawSurface(dc);
    PaintCard(dc);
    PaintRules(dc);
    for (const auto& section : layout_.sections) PaintSection(dc, section);
    for (const auto& shape : shapes_) PaintShape(dc, *shape);
}

}  // namespace form
