#pragma once
// The saved notice SaveOk: "Options have been Saved!" on a white
// rounded card with the program icon, opened inside the main window's client
// area by the option-file writers and closed by its own 2000 ms timer.
// It lies above its siblings; they must clip their siblings (WS_CLIPSIBLINGS),
// or their own paints cover it where they overlap.
#include <windows.h>

#include "win32/gdi.h"
#include "win32/picture.h"
#include "win32/timed_window.h"
#include "win32/timer.h"

namespace shell {

// The short notice that confirms a save of an option file: a child window of
// the main window that closes itself 2 seconds after it opened.
class SaveOk final : public win32::TimedWindow {
public:
    static constexpr const char* kText = "Options have been Saved!";
    static constexpr UINT_PTR kTimer3 = 1;
    SaveOk();
    ~SaveOk() override;
    // Opens the notice inside `parent`'s client area, above its other children.
    // While it is open this does nothing: no second notice, no timer restart.
    void Load(HWND parent);
    win32::Timer Timer3{kTimer3, 2000};

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    win32::Timer& ClosingTimer() override { return Timer3; }
    void Paint(HDC dc) const override;
    void ReleaseResources() override;

private:
    void Timer3_Timer();

    win32::Font font_;
    win32::PicturePtr icon_;
};

}  // namespace shell
