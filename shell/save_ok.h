#pragma once
// The saved notice SaveOk: "Options have been Saved!" on a white
// rounded card with the program icon, opened inside the main window's client
// area by the option-file writers and closed by its own 2000 ms timer.
// It lies above its siblings; they must clip their siblings (WS_CLIPSIBLINGS),
// or their own paints cover it where they overlap.
#include <windows.h>

#include "gdi.h"
#include "picture.h"
#include "timer.h"
#include "window.h"

namespace shell {

// The short notice that confirms a save of an option file: a child window of
// the main window that closes itself 2 seconds after it opened.
class SaveOk final : public win32::Window {
public:
    static constexpr const char* kText = "Options have been Saved!";
    static constexpr UINT_PTR kTimer3 = 1;
    SaveOk();
    ~SaveOk() override;
    // Opens the notice inside `parent`'s client area, above its other children.
    // While it is open this does nothing: no second notice, no timer restart.
    void Load(HWND parent);
    // Closes it (stops the timer); nothing when closed.
    void Unload();
    bool IsOpen() const;
    win32::Timer Timer3{kTimer3, 2000};

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Timer3_Timer();
    // Draws the whole client area; WM_PAINT (through a buffer) and WM_PRINTCLIENT both use it.
    void Paint(HDC dc) const;
    // The notice's own resources go with its window.
    void Closing();
    int Px(int twips) const;

    int dpi_ = 96;
    win32::Font font_;
    win32::PicturePtr icon_;
};

}  // namespace shell
