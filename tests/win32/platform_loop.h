#pragma once
// A message-only window of the test's own that counts what reaches it, and a
// message loop run until a condition holds or the time is up: the timers and
// yields of the kit meet the real queue of this thread.
#include <windows.h>

#include <functional>
#include <map>

#include "tests/support/message_pump.h"
#include "win32/window.h"

namespace testsupport {

class CountingWindow : public win32::Window {
public:
    CountingWindow() {
        RegisterClassOnce("KorvaneTestCountingWindow");
        CreateAttached(0, "KorvaneTestCountingWindow", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr);
    }
    // How many WM_TIMER of timer `id` came.
    int Ticks(UINT_PTR id) const {
        const auto found = ticks_.find(id);
        return found == ticks_.end() ? 0 : found->second;
    }
    void ClearTicks() { ticks_.clear(); }
    // Runs for each posted message of WM_APP and above.
    std::function<void(UINT message)> OnApp;

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_TIMER) {
            ++ticks_[wParam];
            return 0;
        }
        if (message >= WM_APP && message <= 0xBFFF) {
            if (OnApp) OnApp(message);
            return 0;
        }
        return Window::HandleMessage(message, wParam, lParam);
    }

private:
    std::map<UINT_PTR, int> ticks_;
};

}  // namespace testsupport
