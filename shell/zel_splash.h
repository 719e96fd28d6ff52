#pragma once
// The start-up window ZelSplash: a white borderless card centred on the
// screen with the logo and two lines, shown while the program starts and
// closed by its own 2000 ms timer. Its load brings up the main window.
#include <windows.h>

#include <functional>

#include "win32/gdi.h"
#include "win32/timed_window.h"
#include "win32/timer.h"

namespace shell {

class ZelSplash final : public win32::TimedWindow {
public:
    static constexpr const char* kCaption = "Korvane 2";
    static constexpr UINT_PTR kTimer1 = 1;

    ZelSplash();
    ~ZelSplash() override;

    // The load handler's work: loading the main window. It may yield to the
    // event loop, so the splash's tick can come while it runs.
    std::function<void()> LoadMainWindow;

    // Creates the splash hidden, starts Timer1, runs LoadMainWindow, then shows
    // the splash centred above the other windows unless it was closed meanwhile.
    // Once open, this does nothing.
    // Unload closes it; the program goes on.
    void Create();
    // Its interval may be set before Create (tests shorten it).
    win32::Timer Timer1{kTimer1, 2000};

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    win32::Timer& ClosingTimer() override { return Timer1; }
    void Paint(HDC dc) const override;
    void ReleaseResources() override;

private:
    void Timer1_Timer();

    win32::Font firstFont_;
    win32::Font secondFont_;
    win32::Bitmap logo_;
};

}  // namespace shell
