#include "controls/prog_bar.h"

#include <algorithm>

#include "win32/colour.h"
#include "win32/gdi.h"
#include "win32/rounding.h"

namespace controls {

namespace {

constexpr char kClassName[] = "KorvaneProgBar";

constexpr std::uint32_t kDefaultBackColor = 0x8000000Fu;  // button face
constexpr std::uint32_t kDefaultBarColor = 0x8000000Du;   // highlight
constexpr bool kDefaultVertical = false;
constexpr std::int64_t kDefaultMax = 100;
constexpr std::int64_t kDefaultMin = 0;
constexpr std::int64_t kDefaultValue = 50;
constexpr int kDefaultBorderStyle = 1;

void Fill(HDC dc, int left, int top, int right, int bottom, std::uint32_t colour) {
    if (left >= right || top >= bottom) return;
    const RECT r{left, top, right, bottom};
    SetDCBrushColor(dc, win32::ResolveColour(colour));
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// The pixel length of `units` of a scale `scaleUnits` long drawn over `pixels` pixels.
int ScaledPixels(std::int64_t units, double scaleUnits, int pixels) {
    // Clamped before rounding: the exact length may lie far beyond any integer.
    const double exact = std::clamp(static_cast<double>(units) / scaleUnits * pixels, 0.0, static_cast<double>(pixels));
    return static_cast<int>(win32::RoundHalfEven(exact));
}

}  // namespace

ProgBar::ProgBar(HWND parent, const RECT& bounds, const PropertyBag& bag, int id) {
    RegisterClassOnce(kClassName, 0);
    CreateAttached(0, kClassName, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_CLIPSIBLINGS, bounds.left, bounds.top,
                   bounds.right - bounds.left, bounds.bottom - bounds.top, parent,
                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)));
    SetBackColor(static_cast<std::uint32_t>(bag.Read<std::int64_t>("BackColor", kDefaultBackColor)));
    SetBarColor(static_cast<std::uint32_t>(bag.Read<std::int64_t>("BarColor", kDefaultBarColor)));
    SetVertical(bag.Read<bool>("Vertical", kDefaultVertical));
    SetMax(bag.Read<std::int64_t>("Max", kDefaultMax));
    SetMin(bag.Read<std::int64_t>("Min", kDefaultMin));
    SetValue(bag.Read<std::int64_t>("Value", kDefaultValue));
    // Narrowed with the clamp the setting rule applies anyway, so no stored number wraps.
    const std::int64_t border = bag.Read<std::int64_t>("BorderStyle", kDefaultBorderStyle);
    SetBorderStyle(static_cast<int>(std::clamp<std::int64_t>(border, 0, 1)));
}

// Every set notifies; only a change of what shows is repainted (the tick sets
// the same figures over and over).
void ProgBar::SetBackColor(std::uint32_t colour) {
    if (colour != backColor_) {
        backColor_ = colour;
        Repaint();
    }
    Notify("BackColor");
}

void ProgBar::SetBarColor(std::uint32_t colour) {
    if (colour != barColor_) {
        barColor_ = colour;
        Repaint();
    }
    Notify("BarColor");
}

void ProgBar::SetVertical(bool vertical) {
    if (vertical != vertical_) {
        vertical_ = vertical;
        Rescale();
    }
    Notify("Vertical");
}

void ProgBar::SetMax(std::int64_t value) {
    if (value < 1) value = 1;
    if (value <= min_) value = min_ + 1;
    const bool changed = value != max_;
    max_ = value;
    if (value_ > max_) SetValue(max_);
    if (changed) Rescale();
    Notify("Max");
}

void ProgBar::SetMin(std::int64_t value) {
    if (value >= max_) value = max_ - 1;
    if (value < 0) value = 0;
    const bool changed = value != min_;
    min_ = value;
    if (value_ < min_) SetValue(min_);
    if (changed) Rescale();
    Notify("Min");
}

void ProgBar::SetValue(std::int64_t value) {
    if (value > max_) value = max_;
    if (value < min_) value = min_;
    if (value != value_) {
        // A value that moves the bar by less than a pixel changes nothing on screen.
        const int before = BarPixels();
        value_ = value;
        if (BarPixels() != before) Repaint();
    }
    Notify("Value");
}

void ProgBar::SetBorderStyle(int style) {
    style = std::clamp(style, 0, 1);
    borderStyle_ = style;
    if (HWND w = hwnd()) {
        LONG_PTR bits = GetWindowLongPtrA(w, GWL_STYLE);
        bits = style ? (bits | WS_BORDER) : (bits & ~static_cast<LONG_PTR>(WS_BORDER));
        SetWindowLongPtrA(w, GWL_STYLE, bits);
        SetWindowPos(w, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    Rescale();
    Notify("BorderStyle");
}

void ProgBar::WriteProperties(PropertyBag& bag) const {
    if (backColor_ != kDefaultBackColor) bag.Write("BackColor", static_cast<std::int64_t>(backColor_));
    if (barColor_ != kDefaultBarColor) bag.Write("BarColor", static_cast<std::int64_t>(barColor_));
    if (vertical_ != kDefaultVertical) bag.Write("Vertical", vertical_);
    if (max_ != kDefaultMax) bag.Write("Max", max_);
    if (min_ != kDefaultMin) bag.Write("Min", min_);
    if (value_ != kDefaultValue) bag.Write("Value", value_);
    if (borderStyle_ != kDefaultBorderStyle) bag.Write("BorderStyle", static_cast<std::int64_t>(borderStyle_));
}

void ProgBar::Notify(const char* name) {
    if (PropertyChanged) PropertyChanged(name);
}

void ProgBar::Rescale() {
    // Single precision, as the drawing scale has always been held: a range beyond
    // 2^24 units is rounded to 24 significant bits.
    logicalSize_ = static_cast<float>(static_cast<double>(max_) - static_cast<double>(min_));  // no 64-bit overflow
    Repaint();
}

void ProgBar::Repaint() {
    repaint_.Mark(hwnd());
}

int ProgBar::BarPixels() const {
    RECT client{};
    if (hwnd()) GetClientRect(hwnd(), &client);
    // Already a whole number: a float made from an integer has no fraction.
    const double scale = static_cast<double>(logicalSize_);
    const std::int64_t v = value_ - min_;
    if (scale <= 0 || v <= 0) return 0;  // not yet initialised, or at the minimum
    return ScaledPixels(v, scale, vertical_ ? client.bottom : client.right);
}

void ProgBar::PaintContent(HDC dc) const {
    RECT client{};
    if (hwnd()) GetClientRect(hwnd(), &client);
    const int width = client.right, height = client.bottom;
    const int bar = BarPixels();
    if (!vertical_) {
        Fill(dc, bar, 0, width, height, backColor_);
        Fill(dc, 0, 0, bar, height, barColor_);
    } else {
        Fill(dc, 0, 0, width, height - bar, backColor_);
        Fill(dc, 0, height - bar, width, height, barColor_);
    }
}

LRESULT ProgBar::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            Rescale();
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the paint step covers the whole inner area
        case WM_PAINT:
            ProgBar_Paint();
            return 0;
        case WM_PRINTCLIENT:
            PaintContent(reinterpret_cast<HDC>(wParam));
            return 0;
        case WM_LBUTTONDOWN:
            ProgBar_MouseDown();
            return 0;
        case WM_LBUTTONUP:
            ProgBar_MouseUp(lParam);
            return 0;
        case WM_CAPTURECHANGED:
            pressed_ = false;
            return 0;
        default:
            return Window::HandleMessage(message, wParam, lParam);
    }
}

void ProgBar::ProgBar_Paint() {
    win32::PaintDC paint(hwnd());
    PaintContent(paint.get());
}

void ProgBar::ProgBar_MouseDown() {
    pressed_ = true;
    SetCapture(hwnd());
}

// A click is a press and a release both over the gauge.
void ProgBar::ProgBar_MouseUp(LPARAM point) {
    const bool wasPressed = pressed_;
    pressed_ = false;
    if (GetCapture() == hwnd()) ReleaseCapture();
    if (!wasPressed) return;
    RECT client{};
    GetClientRect(hwnd(), &client);
    const POINT p{static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
    if (PtInRect(&client, p)) Click();
}

}  // namespace controls
