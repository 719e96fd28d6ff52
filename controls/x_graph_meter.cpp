#include "controls/x_graph_meter.h"

#include <algorithm>

#include "win32/colour.h"
#include "win32/rounding.h"

namespace controls {

namespace {

constexpr char kClassName[] = "KorvaneXGraphMeter";

constexpr std::int32_t kDefaultMax = 100;
constexpr std::int32_t kDefaultBarWidth = 2;
constexpr std::uint32_t kDefaultBackColor = 0x8000000Fu;  // button face
constexpr std::uint32_t kDefaultForeColor = 0x80000012u;  // button text

// Flat is persisted as the border style: 0 (none) is flat, 1 (fixed single) is not.
// A Boolean under the same name is taken as it is.
bool ReadFlat(const PropertyBag& bag) {
    const PropertyBag::Value* v = bag.Find("Flat");
    if (!v) return false;
    if (auto b = std::get_if<bool>(v)) return *b;
    return bag.Read<std::int64_t>("Flat", 1) == 0;
}

// Copies the image's (width + 1) x (height + 1) block from (0, 0) to (dx, 0).
void ScrollBy(win32::MemoryImage& image, int dx) {
    if (!image.dc()) return;
    BitBlt(image.dc(), dx, 0, image.width() + 1, image.height() + 1, image.dc(), 0, 0, SRCCOPY);
}

// Fills the rectangle with corners (x1, y1) and (x2, y2), corner pixels
// included, clipped to the image.
void FillCorners(win32::MemoryImage& image, int x1, int y1, int x2, int y2, COLORREF colour) {
    if (!image.dc()) return;
    RECT r{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1};
    r.left = std::max<LONG>(r.left, 0);
    r.top = std::max<LONG>(r.top, 0);
    r.right = std::min<LONG>(r.right, image.width());
    r.bottom = std::min<LONG>(r.bottom, image.height());
    if (r.left >= r.right || r.top >= r.bottom) return;
    // The DC's own brush: no GDI object is made per fill.
    SetDCBrushColor(image.dc(), colour);
    FillRect(image.dc(), &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

}  // namespace

XGraphMeter::XGraphMeter(HWND parent, const RECT& bounds, const PropertyBag& bag, int id) {
    RegisterClassOnce(kClassName, 0);
    CreateAttached(0, kClassName, "", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_CLIPSIBLINGS, bounds.left, bounds.top,
                   bounds.right - bounds.left, bounds.bottom - bounds.top, parent,
                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)));
    SetBackColor(static_cast<std::uint32_t>(bag.Read<std::int64_t>("BackColor", kDefaultBackColor)));
    SetForeColor(static_cast<std::uint32_t>(bag.Read<std::int64_t>("ForeColor", kDefaultForeColor)));
    SetMax(bag.Read<std::int32_t>("Max", kDefaultMax));
    SetBarWidth(bag.Read<std::int32_t>("BarWidth", kDefaultBarWidth));
    SetFlat(ReadFlat(bag));
    SetInverted(bag.Read<bool>("Inverted", false));
}

void XGraphMeter::SetMax(std::int32_t value) {
    max_ = value;
    Notify("Max");
    Resize();
}

void XGraphMeter::SetBarWidth(std::int32_t value) {
    barWidth_ = value;
    Notify("BarWidth");
    Resize();
}

void XGraphMeter::SetBackColor(std::uint32_t colour) {
    backColor_ = colour;
    Notify("BackColor");
}

void XGraphMeter::SetForeColor(std::uint32_t colour) {
    foreColor_ = colour;
    Notify("ForeColor");
}

void XGraphMeter::SetFlat(bool flat) {
    flat_ = flat;
    if (HWND w = hwnd()) {
        LONG_PTR style = GetWindowLongPtrA(w, GWL_STYLE);
        style = flat ? (style & ~static_cast<LONG_PTR>(WS_BORDER)) : (style | WS_BORDER);
        SetWindowLongPtrA(w, GWL_STYLE, style);
        SetWindowPos(w, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
    Notify("Flat");
    Resize();
}

void XGraphMeter::SetInverted(bool inverted) {
    inverted_ = inverted;
    Notify("Inverted");
    Resize();
}

void XGraphMeter::Notify(const char* name) {
    if (PropertyChanged) PropertyChanged(name);
}

void XGraphMeter::Resize() {
    RECT client{};
    if (hwnd()) GetClientRect(hwnd(), &client);
    image_.Resize(nullptr, client.right - client.left, client.bottom - client.top);
    waiting_.clear();
    waitingShift_ = 0;
    FillCorners(image_, 0, 0, image_.width() - 1, image_.height() - 1, win32::ResolveColour(backColor_));
    steadyPixels_ = 0;
    repaint_.Mark(hwnd());
}

void XGraphMeter::Update(std::int32_t value) {
    const int w = image_.width(), h = image_.height();
    // Beyond the image everything is clipped, so the step and the bar's edge are
    // kept within a pixel of it; this keeps the arithmetic in range for any setting.
    const int step = static_cast<int>(std::clamp<std::int64_t>(barWidth_, -(w + 1), w + 1));
    const COLORREF back = win32::ResolveColour(backColor_);
    const COLORREF fore = win32::ResolveColour(foreColor_);
    // With Max 0 the height would be a division by zero: the new column stays empty.
    bool bar = false;
    int height = 0;
    if (value > 0 && max_ != 0) {
        const double exact = std::clamp(static_cast<double>(value) / max_ * h - 1.0, -(h + 2.0), h + 2.0);
        bar = true;
        height = static_cast<int>(win32::RoundHalfEven(exact));
    }
    // The rows the bar covers, as drawn: a bar that shows nothing leaves a plain column.
    const int y1 = inverted_ ? 0 : h, y2 = inverted_ ? height : h - height;
    Column column{.back = back};
    if (bar) {
        column.top = std::max(std::min(y1, y2), 0);
        column.bottom = std::min(std::max(y1, y2) + 1, h);
        if (column.top < column.bottom) column.fore = fore;
        else column.top = column.bottom = 0;
    }
    const bool same = step > 0 && column == lastColumn_;
    if (same && steadyPixels_ >= w) return;  // the picture is this column throughout already
    steadyPixels_ = same ? std::min(steadyPixels_ + step, w) : std::max(step, 0);
    lastColumn_ = column;

    if (step > 0 && hwnd() && !IsWindowVisible(hwnd())) {
        waiting_.push_back(column);
        waitingShift_ = std::min(waitingShift_ + step, w + 1);
        // Older columns would be scrolled out of the image by the newer ones.
        const auto fit = static_cast<std::size_t>((w + step - 1) / step);
        if (waiting_.size() > fit) waiting_.erase(waiting_.begin());
        return;
    }
    DrawWaitingColumns();
    ScrollBy(image_, -step);
    DrawColumnAt(column, 0, step);
    repaint_.Mark(hwnd());
}

void XGraphMeter::DrawColumnAt(const Column& column, int offset, int step) const {
    // A step of 0 or less scrolls the new column out of sight at once.
    if (step <= 0) return;
    const int right = image_.width() - offset - 1, left = right - step + 1;
    FillCorners(image_, left, 0, right, image_.height() - 1, column.back);
    if (column.top < column.bottom) FillCorners(image_, left, column.top, right, column.bottom - 1, column.fore);
}

void XGraphMeter::DrawWaitingColumns() const {
    if (waitingShift_ == 0) return;
    const int w = image_.width();
    const int step = static_cast<int>(std::clamp<std::int64_t>(barWidth_, -(w + 1), w + 1));
    // One scroll for them all, then each column where its own scrolls would have left it.
    ScrollBy(image_, -waitingShift_);
    const int count = static_cast<int>(waiting_.size());
    for (int k = 0; k < count; ++k) DrawColumnAt(waiting_[k], (count - 1 - k) * step, step);
    waiting_.clear();
    waitingShift_ = 0;
}

void XGraphMeter::WriteProperties(PropertyBag& bag) const {
    bag.Write("BackColor", static_cast<std::int64_t>(backColor_));
    bag.Write("ForeColor", static_cast<std::int64_t>(foreColor_));
    bag.Write("Max", static_cast<std::int64_t>(max_));
    bag.Write("BarWidth", static_cast<std::int64_t>(barWidth_));
    bag.Write("Flat", static_cast<std::int64_t>(flat_ ? 0 : 1));
    bag.Write("Inverted", inverted_);
}

LRESULT XGraphMeter::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            Resize();
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the image covers the whole inner area
        case WM_PAINT:
            XGraphMeter_Paint();
            return 0;
        case WM_PRINTCLIENT:
            XGraphMeter_PrintClient(reinterpret_cast<HDC>(wParam));
            return 0;
        default:
            return Window::HandleMessage(message, wParam, lParam);
    }
}

void XGraphMeter::XGraphMeter_Paint() {
    win32::PaintDC paint(hwnd());
    XGraphMeter_PrintClient(paint.get());
}

void XGraphMeter::XGraphMeter_PrintClient(HDC dc) {
    DrawWaitingColumns();
    image_.CopyTo(dc);
}

}  // namespace controls
