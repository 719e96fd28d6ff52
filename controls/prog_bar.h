#pragma once
// Bar gauge: a value between a minimum and a maximum shown as a filled bar,
// horizontal from the left or vertical from the bottom. It keeps only its
// seven properties and redraws itself wholly from them.
#include <windows.h>

#include <cstdint>
#include <functional>

#include "controls/property_bag.h"
#include "win32/content_repaint.h"
#include "win32/event.h"
#include "win32/window.h"

namespace controls {

class ProgBar : public win32::Window {
public:
    // Creates the gauge as a child of `parent` covering `bounds` (pixels in the
    // parent's client area, border included) and applies the settings of `bag`
    // in their fixed order, each missing one taking its default.
    ProgBar(HWND parent, const RECT& bounds, const PropertyBag& bag = {}, int id = 0);

    // Colour references: 0x80000000 + n is system colour n, else RGB with red in the low byte.
    std::uint32_t BackColor() const { return backColor_; }
    void SetBackColor(std::uint32_t colour);
    std::uint32_t BarColor() const { return barColor_; }
    void SetBarColor(std::uint32_t colour);
    bool Vertical() const { return vertical_; }
    void SetVertical(bool vertical);
    // Range and value are 64-bit so byte counts above 2 GiB fit; the setters clamp
    // so that Max >= 1, 0 <= Min < Max and Min <= Value <= Max.
    std::int64_t Max() const { return max_; }
    void SetMax(std::int64_t value);
    std::int64_t Min() const { return min_; }
    void SetMin(std::int64_t value);
    std::int64_t Value() const { return value_; }
    void SetValue(std::int64_t value);
    // 0: no border; 1: single fixed border (other values are clamped).
    int BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(int style);

    // Appends the settings that differ from their defaults, in the fixed order.
    void WriteProperties(PropertyBag& bag) const;

    // Draws the inner area, its top left corner at (0, 0) of `dc`, as the window shows it.
    void PaintContent(HDC dc) const;

    // Raised when the user clicks the gauge.
    win32::Event<> Click;
    // Raised after every property set, with the property's name.
    PropertyChangedHandler PropertyChanged;

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Notify(const char* name);
    void Rescale();
    void Repaint();
    // The length of the bar in pixels as it would be drawn now.
    int BarPixels() const;
    void ProgBar_Paint();
    void ProgBar_MouseDown();
    void ProgBar_MouseUp(LPARAM point);

    std::uint32_t backColor_ = 0;
    std::uint32_t barColor_ = 0;
    bool vertical_ = false;
    std::int64_t max_ = 0;
    std::int64_t min_ = 0;
    std::int64_t value_ = 0;
    int borderStyle_ = 0;
    float logicalSize_ = 0.0f;  // Max - Min in single precision, the drawing scale
    bool pressed_ = false;
    win32::ContentRepaint repaint_{[this](HDC dc) { PaintContent(dc); }};
};

}  // namespace controls
