#pragma once
// Graph meter: a scrolling bar graph. Each Update shifts the picture left by
// one bar width and draws one new bar at the right edge. No values are kept:
// the persistent image is the history, and the window is repainted from it.
// While the meter is off the screen (its window hidden in the tray), the new
// columns wait and are drawn in one go when the picture is next shown or read,
// so that a hidden tick scrolls nothing.
#include <windows.h>

#include <cstdint>
#include <vector>

#include "controls/property_bag.h"
#include "win32/content_repaint.h"
#include "win32/memory_image.h"
#include "win32/window.h"

namespace controls {

class XGraphMeter : public win32::Window {
public:
    // Creates the meter as a child of `parent` covering `bounds` (pixels in the
    // parent's client area, border included) and applies the settings of `bag`
    // in their fixed order, each missing one taking its default.
    XGraphMeter(HWND parent, const RECT& bounds, const PropertyBag& bag = {}, int id = 0);

    // Setting Max, BarWidth, Flat or Inverted clears the graph, even to the same value.
    std::int32_t Max() const { return max_; }
    void SetMax(std::int32_t value);
    std::int32_t BarWidth() const { return barWidth_; }
    void SetBarWidth(std::int32_t value);
    // Colour references: 0x80000000 + n is system colour n, else RGB with red in the low byte.
    std::uint32_t BackColor() const { return backColor_; }
    void SetBackColor(std::uint32_t colour);
    // Colour of the next bar drawn; bars already drawn keep theirs.
    std::uint32_t ForeColor() const { return foreColor_; }
    void SetForeColor(std::uint32_t colour);
    // true: no border; false: single fixed border.
    bool Flat() const { return flat_; }
    void SetFlat(bool flat);
    // true: bars hang from the top edge; false: they grow from the bottom edge.
    bool Inverted() const { return inverted_; }
    void SetInverted(bool inverted);

    // Scrolls left by one bar width and draws the bar for `value` at the right edge.
    void Update(std::int32_t value);

    // Appends all six settings in the fixed order.
    void WriteProperties(PropertyBag& bag) const;

    // The drawn graph: W x H pixels, the inner area of the control.
    const win32::MemoryImage& Image() const {
        DrawWaitingColumns();
        return image_;
    }

    // Raised after every property set, with the property's name.
    PropertyChangedHandler PropertyChanged;

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Notify(const char* name);
    void Resize();
    void XGraphMeter_Paint();
    void XGraphMeter_PrintClient(HDC dc);

    std::int32_t max_ = 0;
    std::int32_t barWidth_ = 0;
    std::uint32_t backColor_ = 0;
    std::uint32_t foreColor_ = 0;
    bool flat_ = false;
    bool inverted_ = false;
    mutable win32::MemoryImage image_;  // mutable: reading the picture draws the waiting columns
    win32::ContentRepaint repaint_{[this](HDC dc) { XGraphMeter_PrintClient(dc); }};
    // The column the last Update drew, and how many pixels at the right edge
    // are columns like it: once they span the image, another equal column
    // would change nothing (a steady load costs no drawing).
    struct Column {
        int top = 0, bottom = 0;  // the bar's rows; none when equal
        COLORREF fore = 0, back = 0;
        bool operator==(const Column&) const = default;
    };
    Column lastColumn_{};
    int steadyPixels_ = 0;
    // Columns met while off the screen, oldest first, all one step wide; only
    // as many as still show once drawn.
    mutable std::vector<Column> waiting_;
    mutable int waitingShift_ = 0;  // pixels they scroll the image by, at most its width + 1

    // Draws `column` `offset` pixels left of the right edge, `step` wide.
    void DrawColumnAt(const Column& column, int offset, int step) const;
    void DrawWaitingColumns() const;
};

}  // namespace controls
