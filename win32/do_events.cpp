/*
 * Pumps the waiting messages with PeekMessage and passes each one through the thread's filter
 * before translating and dispatching it.
 */
#include "win32/do_events.h"

namespace win32 {

namespace {
thread_local MessageFilter filter = nullptr;
}

void SetMessageFilter(MessageFilter f) { filter = f; }

bool FilterMessage(const MSG& msg) { return filter && filter(msg); }

void DoEvents() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // Posting WM_QUIT again with its exit code lets the main loop still end.
            PostQuitMessage(static_cast<int>(msg.wParam));  // leave it for the main loop
            return;
        }
        if (FilterMessage(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

}  // namespace win32
