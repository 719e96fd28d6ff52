#pragma once
// What a modal message box does while the user reads it: the owner's window
// is disabled and the thread's messages go on being dispatched, so timers fire
// and posted notifications arrive before the box returns. Fakes of a box run
// this instead of returning at once, or they would hide every fault of a
// timer or a guard left running under a question.
#include <windows.h>

#include <functional>

namespace testsupport {

// Dispatches the thread's messages with the top-level window of `owner` (if
// any) disabled, as MessageBox does, until `answered` holds or `ms`
// milliseconds have passed; a WM_QUIT ends the wait early and is posted again
// for the loop outside.
inline void RunModalLoop(HWND owner, DWORD ms, const std::function<bool()>& answered = {}) {
    HWND top = owner ? GetAncestor(owner, GA_ROOT) : nullptr;
    const bool disabled = top && IsWindowEnabled(top);
    if (disabled) EnableWindow(top, FALSE);
    const ULONGLONG end = GetTickCount64() + ms;
    for (;;) {
        MSG msg;
        bool quit = false;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(msg.wParam));
                quit = true;
                break;
            }
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        const ULONGLONG now = GetTickCount64();
        if (quit || now >= end || (answered && answered())) break;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
    }
    if (disabled && IsWindow(top)) EnableWindow(top, TRUE);
}

}  // namespace testsupport
