#pragma once
// A label of the forms: an owner-drawn static drawn over its container's own
// painting when transparent, with the form's font, colours, alignment and
// border. The caption lives here and the window answers WM_GETTEXT from it
// (screen readers and automation ask the window): a set that changes it costs
// a measure of the text and a place in the next paint pass, no trip through
// the system's text, and a set that changes nothing costs nothing. Readers in
// other processes send WM_GETTEXT; GetWindowText from outside would give the
// form's text.
#include <cstdint>

#include "form/layout.h"
#include "form/std_controls.h"
#include "win32/content_repaint.h"

namespace form {

class Container;

class Label final : public Control {
public:
    Label(std::string name, HWND hwnd, Container& container, HFONT font, std::uint32_t fore, std::uint32_t back,
          Align align, bool border)
        : Control(std::move(name), hwnd), container_(container), font_(font), fore_(fore), back_(back),
          align_(align), border_(border), caption_(Text()), layoutBox_(PlacedBox()) {}

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    std::uint32_t ForeColor() const { return fore_; }
    Align Alignment() const { return align_; }
    bool Border() const { return border_; }
    void SetForeColor(std::uint32_t colour);

    void Draw(const DRAWITEMSTRUCT& item) const;
    // Draws the whole label into `dc`, whose origin is the label's top left.
    void DrawInto(HDC dc) const;
    // Takes over the window's text and lets the label draw itself into a given
    // DC (WM_PRINTCLIENT), for rendering the window off screen exactly as it shows.
    void Subclass();
    // The label behind a window, or null when the window is no label.
    static Label* FromWindow(HWND window);

    // Text sizes do not follow the DPI in step with the boxes (fonts come in
    // whole pixels, glyphs are hinted per size): a text that stands on one line
    // at 96 DPI can be wider than its box at 144. A box made for one line is
    // widened to its text, from the side its alignment keeps; never narrower
    // than the form's box.
    void FitText();
    // Where a one-line text stands, in the container's client coordinates;
    // the whole box for a box that wraps.
    RECT TextBox() const;
    // The form's box, in the container's client coordinates.
    const RECT& LayoutBox() const { return layoutBox_; }
    // Moves the label and its form's box across (pixels).
    void MoveBy(int dx);

private:
    RECT PlacedBox() const;
    static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    Container& container_;
    HFONT font_;
    std::uint32_t fore_;
    std::uint32_t back_;
    Align align_;
    bool border_;
    std::string caption_;
    RECT layoutBox_;
    int lineWidth_ = 0;  // the caption's width on one line, its border included; 0 when the box wraps
    // The caption last measured, and whether the font's ten digits are all as
    // wide: a caption that differs from it only in digits, place for place
    // (a figure of a tick), has its width without asking the font again.
    std::string measured_;
    bool measuredOnce_ = false;
    bool evenDigits_ = false;
    WNDPROC original_ = nullptr;  // the static control's own procedure
    win32::ContentRepaint repaint_{[this](HDC dc) { DrawInto(dc); }};
};

}  // namespace form
