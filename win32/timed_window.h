#pragma once
// A window that is open for a moment and closed by its own timer: the saved
// notice, the splash and the info window. What they share lives here: open
// while it has a window, one Paint for WM_PAINT (through a buffer) and
// WM_PRINTCLIENT, the timer stopped and the window's own resources released
// on WM_DESTROY however it closes, and its twips layout converted at the DPI
// it opened with. Each window still dispatches its own timer's tick.
#include <windows.h>

#include "win32/timer.h"
#include "win32/window.h"

namespace win32 {

class TimedWindow : public Window {
public:
    bool IsOpen() const { return hwnd() != nullptr; }
    // Closes it; nothing when closed. WM_DESTROY then stops the timer and
    // releases the resources, WM_NCDESTROY forgets the window.
    void Unload();

protected:
    // The timer whose tick closes the window.
    virtual Timer& ClosingTimer() = 0;
    // Draws the whole client area, on the screen and into a given DC alike.
    virtual void Paint(HDC dc) const = 0;
    // The window's own resources (fonts, pictures) go; the window is closing or failed to open.
    virtual void ReleaseResources() = 0;

    // Stops the timer and releases the resources: on WM_DESTROY, and where the window could not be made.
    void Closing();
    // Twips of the layout in pixels at the window's DPI.
    int Px(int twips) const;
    // Handles the paint and erase messages and WM_DESTROY; the rest goes to Window.
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    int dpi_ = 96;
};

}  // namespace win32
