#pragma once
// Controls whose content the program changed (a caption, a gauge's value, a
// graph's new column), drawn again in one pass through a window DC each. The
// pass comes from one message posted to this thread's loop, so a tick that
// changes nine controls costs one message and nine window DCs: invalidating
// each would cost the system's update-region bookkeeping and a WM_PAINT with
// BeginPaint and EndPaint for each (seven trips to the system a control under
// Wine). What the system itself asks for (a window uncovered or shown) still
// comes as WM_PAINT.
#include <windows.h>

#include <functional>
#include <vector>

namespace win32 {

class ContentRepaint {
public:
    // `paint` draws the whole client area into a DC whose origin is its top left.
    explicit ContentRepaint(std::function<void(HDC)> paint) : paint_(std::move(paint)) {}
    ContentRepaint(const ContentRepaint&) = delete;
    ContentRepaint& operator=(const ContentRepaint&) = delete;
    ~ContentRepaint();

    // The client area of `window` is to be drawn again at the next pass; a
    // window not on the screen is left alone: it is painted whole when it comes back.
    void Mark(HWND window);

    // The windows marked on this thread and not drawn yet.
    static std::vector<HWND> Pending();
    // Draws every window marked on this thread, now.
    static void PaintPending();

private:
    std::function<void(HDC)> paint_;
    HWND marked_ = nullptr;  // waiting for the pass
};

}  // namespace win32
