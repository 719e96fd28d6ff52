#pragma once
// A message-only window of the test's own that counts what reaches it, and a
// message loop run until a condition holds or the time is up: the timers and
// yields of the kit meet the real queue of this thread.
#include <windows.h>

#include <functional>
#include <map>

#include "window.h"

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

// Dispatches this thread's messages until `done` holds or `ms` have passed;
// whether it held. WM_QUIT is not expected here and ends the loop as a failure.
inline bool PumpUntil(const std::function<bool()>& done, DWORD ms) {
    const ULONGLONG until = GetTickCount64() + ms;
    for (;;) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) return false;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (done()) return true;
        const ULONGLONG now = GetTickCount64();
        if (now >= until) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(until - now), QS_ALLINPUT);
    }
}

// Dispatches this thread's messages for `ms`.
inline void PumpFor(DWORD ms) { PumpUntil([] { return false; }, ms); }

}  // namespace testsupport
