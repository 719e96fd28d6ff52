#pragma once
// What the screen will draw again: the update regions that a change leaves
// on a shown window and its children, and the controls marked for the
// program's next paint pass. Rendering through WM_PRINTCLIENT shows
// a control's new look even when the control forgot to invalidate itself;
// these show whether the screen would follow. The system keeps update regions
// only for windows on screen (under Wine nothing at all for hidden ones), so
// the window must be a shown top-level window or lie in one.
#include <windows.h>

#include "win32/content_repaint.h"
#include "win32/gdi.h"

namespace testsupport {

// A shown top-level window without a frame, for controls whose repaints are checked.
class ShownParent {
public:
    ShownParent(int width, int height)
        : hwnd_(CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, "STATIC", "", WS_POPUP | WS_CLIPCHILDREN, 0,
                                0, width, height, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr)) {
        ShowWindow(hwnd_, SW_SHOWNOACTIVATE);
    }
    ShownParent(const ShownParent&) = delete;
    ShownParent& operator=(const ShownParent&) = delete;
    ~ShownParent() {
        if (hwnd_) DestroyWindow(hwnd_);
    }
    HWND get() const { return hwnd_; }

private:
    HWND hwnd_;
};

// Paints whatever is pending, then marks `window` and all its children as up to
// date, so that any update region seen afterwards comes from what follows.
inline void ValidateAll(HWND window) {
    win32::ContentRepaint::PaintPending();
    UpdateWindow(window);
    RedrawWindow(window, nullptr, nullptr, RDW_VALIDATE | RDW_NOERASE | RDW_ALLCHILDREN);
}

// The part of `window`'s client area that the next paint will draw again: its
// own update region and those of its visible descendants, and the client
// areas of those marked for the paint pass, in its client coordinates.
inline win32::Region PendingRepaint(HWND window) {
    win32::Region all(CreateRectRgn(0, 0, 0, 0));
    win32::Region own(CreateRectRgn(0, 0, 0, 0));
    GetUpdateRgn(window, own.get(), FALSE);
    CombineRgn(all.get(), all.get(), own.get(), RGN_OR);
    for (HWND marked : win32::ContentRepaint::Pending()) {
        if (marked != window) continue;
        RECT client{};
        GetClientRect(marked, &client);
        win32::Region whole(CreateRectRgnIndirect(&client));
        CombineRgn(all.get(), all.get(), whole.get(), RGN_OR);
    }
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child)) continue;
        win32::Region below = PendingRepaint(child);
        POINT origin{0, 0};
        MapWindowPoints(child, window, &origin, 1);
        OffsetRgn(below.get(), origin.x, origin.y);
        CombineRgn(all.get(), all.get(), below.get(), RGN_OR);
    }
    return all;
}

inline bool IsEmpty(HRGN region) {
    RECT box{};
    return GetRgnBox(region, &box) == NULLREGION;
}

// Every pixel of `r` lies in `region`.
inline bool Covers(HRGN region, const RECT& r) {
    win32::Region rest(CreateRectRgnIndirect(&r));
    return CombineRgn(rest.get(), rest.get(), region, RGN_DIFF) == NULLREGION;
}

// A window's client rectangle in the client coordinates of `ancestor`.
inline RECT ClientIn(HWND window, HWND ancestor) {
    RECT r{};
    GetClientRect(window, &r);
    MapWindowPoints(window, ancestor, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

}  // namespace testsupport
