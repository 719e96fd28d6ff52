#pragma once
// One of the seven panels: a borderless opaque frame with the common look
// (white card, icon, the two rules, section headers with their boxes and
// rules) and its painted shapes; its controls are child windows.
#include <memory>
#include <string>
#include <vector>

#include "form/container.h"
#include "form/layout.h"

namespace form {

class Panel;

// A filled rounded rectangle painted by its panel (a state indicator).
class Shape {
public:
    Shape(Panel& panel, ShapeSpec layout) : panel_(panel), layout_(std::move(layout)), fill_(layout_.fill) {}
    const std::string& name() const { return layout_.name; }
    const ShapeSpec& layout() const { return layout_; }
    std::uint32_t FillColor() const { return fill_; }
    void SetFillColor(std::uint32_t colour);

private:
    Panel& panel_;
    ShapeSpec layout_;
    std::uint32_t fill_;
};

class Panel final : public Container {
public:
    Panel(ControlHost& host, const PanelSpec& layout, int dpi, HICON icon);

    const PanelSpec& layout() const { return layout_; }
    const std::string& name() const { return layout_.name; }
    std::vector<std::unique_ptr<Shape>>& shapes() { return shapes_; }

    // Repaints a part of the panel and the controls standing on it (twips).
    void InvalidateTwips(int left, int top, int width, int height);
    // A shape's look changed: the stored surface is drawn again and its place repainted.
    void ShapeChanged(const Shape& shape);

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    COLORREF ControlBackground() const override;
    void DrawSurface(HDC dc) const override;

private:
    int Px(int twips) const;
    void MakeRoomForLabelTexts();
    void PaintCard(HDC dc) const;
    void PaintRules(HDC dc) const;
    void PaintSection(HDC dc, const SectionSpec& section) const;
    void PaintShape(HDC dc, const Shape& shape) const;
    void RoundBox(HDC dc, int left, int top, int width, int height, std::uint32_t fill, std::uint32_t border) const;

    PanelSpec layout_;
    int dpi_;
    HICON icon_;  // owned by the optimizer window
    std::vector<std::unique_ptr<Shape>> shapes_;
    bool roomMade_ = false;
};

}  // namespace form
