/*
 * A static control made into a label whose caption is kept in the object instead of the window.
 * Subclass installs SubclassProc, which answers text requests from caption_ and draws on
 * WM_PRINTCLIENT; FromWindow finds the label again through that procedure. FitText sizes the
 * window for a one-line caption, and Draw paints the background, the border and the text. Setters
 * do nothing when the value is unchanged; otherwise they mark the window through repaint_.
 */
#include "form/label.h"

#include <algorithm>
#include <string>

#include "form/container.h"
#include "win32/colour.h"
#include "win32/font.h"
#include "win32/gdi.h"

namespace form {

void Label::SetCaption(const std::string& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    // The text is fitted before the repaint is marked, so the next paint sees the new size.
    FitText();
    repaint_.Mark(hwnd());
}

void Label::SetForeColor(std::uint32_t colour) {
    if (colour == fore_) return;
    fore_ = colour;
    repaint_.Mark(hwnd());
}

// The window's own procedure and user data hold the label: both are read
// without a trip to the system, where a window property or the common
// controls' subclassing (which keeps its chain in one) would cost one for
// every message, a paint included.
void Label::Subclass() {
    SetWindowLongPtrA(hwnd(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    original_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SubclassProc)));
    FitText();
}

Label* Label::FromWindow(HWND window) {
    // Only a window whose procedure is SubclassProc has a Label in its user data; the user data of
    // any other window is ignored.
    if (!window || GetWindowLongPtrA(window, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&SubclassProc))
        return nullptr;
    return reinterpret_cast<Label*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

RECT Label::PlacedBox() const {
    RECT r{};
    GetWindowRect(hwnd(), &r);
    MapWindowPoints(nullptr, GetParent(hwnd()), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

RECT Label::TextBox() const {
    RECT box = PlacedBox();
    if (lineWidth_ <= 0) return box;
    // In a box of 100 with an 80-pixel line, right alignment moves left by 20 and centre by 10. A
    // line wider than the box makes spare negative, so the box reaches past its left edge.
    const int spare = (box.right - box.left) - lineWidth_;
    if (align_ == Align::Right) box.left += spare;
    else if (align_ == Align::Centre) box.left += spare / 2;
    box.right = box.left + lineWidth_;
    return box;
}

void Label::MoveBy(int dx) {
    OffsetRect(&layoutBox_, dx, 0);
    RECT r = PlacedBox();
    SetWindowPos(hwnd(), nullptr, r.left + dx, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

namespace {

// True when `a` and `b` differ only in digits, place for place.
bool DifferInDigitsOnly(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && !(digit(a[i]) && digit(b[i]))) return false;
    return true;
}

}  // namespace

void Label::FitText() {
    // Sizes come from the form's box rather than the window, so refitting after a widening does
    // not widen it again.
    const int formWidth = layoutBox_.right - layoutBox_.left, height = layoutBox_.bottom - layoutBox_.top;
    const int frame = border_ ? 2 : 0;
    if (!(measuredOnce_ && evenDigits_ && DifferInDigitsOnly(caption_, measured_))) {
        HDC dc = win32::MeasuringDC(font_);
        TEXTMETRICA tm{};
        GetTextMetricsA(dc, &tm);
        lineWidth_ = 0;
        // A box with room for two lines or more is meant to wrap.
        if (height - frame < 2 * tm.tmHeight) {
            RECT line{0, 0, 0, 0};
            // With DT_CALCRECT the text is measured, not drawn, and the empty rectangle grows to
            // its one-line extent.
            DrawTextA(dc, caption_.c_str(), -1, &line, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
            lineWidth_ = line.right - line.left + frame;
        }
        if (!measuredOnce_) {
            INT widths[10] = {};
            // When '0' through '9' are all as wide, a digits-only change keeps the measured width.
            // The widths are asked once, for the label's one font.
            evenDigits_ = GetCharWidth32A(dc, '0', '9', widths) && std::count(widths, widths + 10, widths[0]) == 10;
        }
        measured_ = caption_;
        measuredOnce_ = true;
    }
    const int width = lineWidth_ > 0 ? std::max(formWidth, lineWidth_) : formWidth;
    int left = layoutBox_.left;
    if (align_ == Align::Right) left = layoutBox_.right - width;
    else if (align_ == Align::Centre) left = layoutBox_.left - (width - formWidth) / 2;
    const RECT now = PlacedBox();
    // When the window is already in place there is no move and no resize message on each update.
    if (now.left == left && now.right - now.left == width) return;
    SetWindowPos(hwnd(), nullptr, left, layoutBox_.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

namespace {

// The caption as the window text messages want it: the procedure receives
// them in the character set of the window.
std::wstring Wide(const std::string& text) {
    std::wstring wide(text.size(), L'\0');
    const int n = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                                      static_cast<int>(wide.size()));
    // Each ANSI byte gives at most one UTF-16 unit, so the input size bounds the output. A failed
    // conversion leaves an empty string.
    wide.resize(static_cast<size_t>(n > 0 ? n : 0));
    return wide;
}

std::string Narrow(const wchar_t* text) {
    const int n = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    // The count includes the terminator, so 1 or less means empty text or a failure. The
    // terminator is cut off after the copy.
    if (n <= 1) return {};
    std::string narrow(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, 0, text, -1, narrow.data(), n, nullptr, nullptr);
    narrow.resize(static_cast<size_t>(n - 1));
    return narrow;
}

// Copies as much of `text` as fits in `size` characters, the end included; the characters copied.
template <class Char>
LRESULT CopyText(const std::basic_string<Char>& text, WPARAM size, LPARAM buffer) {
    auto* out = reinterpret_cast<Char*>(buffer);
    if (!out || size == 0) return 0;
    // Room is kept for the terminator: size 5 with "Hello world" copies "Hell" and returns 4.
    const size_t n = std::min<size_t>(text.size(), size - 1);
    std::copy_n(text.data(), n, out);
    out[n] = Char{};
    return static_cast<LRESULT>(n);
}

}  // namespace

LRESULT CALLBACK Label::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* label = reinterpret_cast<Label*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    // The procedure is read once, before WM_NCDESTROY puts it back, so the final call still
    // reaches the static control.
    const WNDPROC original = label->original_;
    const bool wide = IsWindowUnicode(hwnd) != FALSE;
    switch (message) {
    case WM_GETTEXT:
        return wide ? CopyText(Wide(label->caption_), wParam, lParam) : CopyText(label->caption_, wParam, lParam);
    case WM_GETTEXTLENGTH:
        // The length is counted in the window's own character units, matching what WM_GETTEXT
        // copies.
        return static_cast<LRESULT>(wide ? Wide(label->caption_).size() : label->caption_.size());
    case WM_SETTEXT:  // from outside the program's own calls: the caption follows
        if (lParam) label->SetCaption(wide ? Narrow(reinterpret_cast<const wchar_t*>(lParam))
                                           : std::string(reinterpret_cast<const char*>(lParam)));
        // The message is not passed on, so the static control's own text stays as it was.
        return TRUE;
    case WM_PRINTCLIENT:
        label->DrawInto(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_NCDESTROY:
        SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        // Once the procedure is restored, FromWindow no longer takes this window for a label.
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
        break;
    default:
        break;
    }
    return CallWindowProcA(original, hwnd, message, wParam, lParam);
}

void Label::DrawInto(HDC dc) const {
    // The item has the same shape as WM_DRAWITEM, covering the client area, so one Draw serves
    // both paths.
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_STATIC;
    item.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd()));
    item.hwndItem = hwnd();
    item.hDC = dc;
    GetClientRect(hwnd(), &item.rcItem);
    Draw(item);
}

void Label::Draw(const DRAWITEMSTRUCT& item) const {
    HDC dc = item.hDC;
    RECT r = item.rcItem;
    if (back_ == kTransparent) {
        // A transparent label shows the container's surface behind it instead of a fill of its
        // own.
        container_.PaintBehind(hwnd(), dc);
    } else {
        win32::Brush fill(CreateSolidBrush(win32::ResolveColour(back_)));
        FillRect(dc, &r, fill.get());
    }
    if (border_) {
        FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        InflateRect(&r, -1, -1);
    }
    const std::string& text = caption_;
    // Word breaks let a box of two or more lines wrap, and DT_NOPREFIX keeps '&' as written.
    UINT format = DT_WORDBREAK | DT_NOPREFIX;
    format |= align_ == Align::Right ? DT_RIGHT : align_ == Align::Centre ? DT_CENTER : DT_LEFT;
    win32::SelectScope font(dc, font_);
    SetBkMode(dc, TRANSPARENT);
    if (Enabled()) {
        SetTextColor(dc, win32::ResolveColour(fore_));
        DrawTextA(dc, text.c_str(), -1, &r, format);
    } else {
        // Disabled: embossed grey, as the system draws a disabled caption.
        RECT shadow = r;
        OffsetRect(&shadow, 1, 1);
        SetTextColor(dc, GetSysColor(COLOR_3DHILIGHT));
        DrawTextA(dc, text.c_str(), -1, &shadow, format);
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
        DrawTextA(dc, text.c_str(), -1, &r, format);
    }
}

}  // namespace form
