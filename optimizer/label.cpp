/*
 * Paints a label itself: its background, a one-pixel black frame when bordered, and its caption
 * word-wrapped in the label's font and alignment. The background is either the container's surface
 * behind the label or a solid colour. Caption and colour changes invalidate without erasing, so
 * the next paint redraws everything. HandlePrintClient subclasses the window so that
 * WM_PRINTCLIENT requests are answered by the same Draw.
 */
#include "label.h"

#include <commctrl.h>

#include "colour.h"
#include "container.h"
#include "gdi.h"

namespace optimizer {

void Label::SetCaption(const std::string& caption) {
    // Unchanged text returns early, so no repaint is queued for it.
    if (caption == Caption()) return;
    SetWindowTextA(hwnd(), caption.c_str());
    InvalidateRect(hwnd(), nullptr, FALSE);
}

void Label::SetForeColor(std::uint32_t colour) {
    fore_ = colour;
    InvalidateRect(hwnd(), nullptr, FALSE);
}

// The Label pointer travels as reference data, so the Label must stay alive until WM_NCDESTROY
// removes the subclass.
void Label::HandlePrintClient() { SetWindowSubclass(hwnd(), SubclassProc, 1, reinterpret_cast<DWORD_PTR>(this)); }

LRESULT CALLBACK Label::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                     DWORD_PTR self) {
    if (message == WM_PRINTCLIENT) {
        // Builds the record an owner-draw paint would receive, with the caller's DC from wParam,
        // so printing and painting share Draw.
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_STATIC;
        item.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
        item.hwndItem = hwnd;
        item.hDC = reinterpret_cast<HDC>(wParam);
        GetClientRect(hwnd, &item.rcItem);
        reinterpret_cast<const Label*>(self)->Draw(item);
        return 0;
    }
    // Removing the subclass at WM_NCDESTROY means no later message reaches a Label through a stale
    // pointer.
    if (message == WM_NCDESTROY) RemoveWindowSubclass(hwnd, SubclassProc, id);
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

void Label::Draw(const DRAWITEMSTRUCT& item) const {
    HDC dc = item.hDC;
    RECT r = item.rcItem;
    if (back_ == kTransparent) {
        // A transparent label shows whatever the container paints behind it, in the label's own
        // DC.
        container_.PaintBehind(hwnd(), dc);
    } else {
        win32::Brush fill(CreateSolidBrush(win32::ResolveColour(back_)));
        FillRect(dc, &r, fill.get());
    }
    if (border_) {
        FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        // The text is then laid out inside the frame, one unit in on each side.
        InflateRect(&r, -1, -1);
    }
    const std::string text = Caption();
    UINT format = DT_WORDBREAK | DT_NOPREFIX;
    // Right and Centre map to their flags; any other alignment draws left.
    format |= align_ == Align::Right ? DT_RIGHT : align_ == Align::Centre ? DT_CENTER : DT_LEFT;
    win32::SelectScope font(dc, font_);
    SetBkMode(dc, TRANSPARENT);
    if (Enabled()) {
        SetTextColor(dc, win32::ResolveColour(fore_));
        DrawTextA(dc, text.c_str(), -1, &r, format);
    } else {
        // Disabled: embossed grey, as the system draws a disabled caption.
        RECT shadow = r;
        // The highlight copy is drawn one unit down and right first, and the grey text is drawn
        // over it at the true position.
        OffsetRect(&shadow, 1, 1);
        SetTextColor(dc, GetSysColor(COLOR_3DHILIGHT));
        DrawTextA(dc, text.c_str(), -1, &shadow, format);
        SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
        DrawTextA(dc, text.c_str(), -1, &r, format);
    }
}

}  // namespace optimizer
