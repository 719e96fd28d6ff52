#pragma once
// A message loop for tests that wait on windows, timers or events: this
// thread's messages are dispatched while the test waits for what it expects.
#include <windows.h>

#include <algorithm>
#include <functional>

namespace testsupport {

// Dispatches this thread's messages until `done` holds or `ms` have passed;
// whether it held; `done` is asked again at least every 20 ms. A WM_QUIT
// ends the wait and is posted again for whoever looks for it.
inline bool PumpUntil(const std::function<bool()>& done, DWORD ms) {
    const ULONGLONG until = GetTickCount64() + ms;
    for (;;) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(msg.wParam));
                return done();
            }
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        if (done()) return true;
        const ULONGLONG now = GetTickCount64();
        if (now >= until) return false;
        // In short slices: what is waited for may happen in another process,
        // with no message to wake this thread.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(std::min<ULONGLONG>(until - now, 20)),
                                  QS_ALLINPUT);
    }
}

// Dispatches this thread's messages for `ms`.
inline void PumpFor(DWORD ms) { PumpUntil([] { return false; }, ms); }

}  // namespace testsupport
