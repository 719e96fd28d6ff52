#pragma once
// Counts the windows of this thread with all their children: the USER objects
// a window leaves behind (Wine answers GetGuiResources with 0).
#include <windows.h>

namespace testsupport {

inline long LiveWindows() {
    long count = 0;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM p) CALLBACK -> BOOL {
            auto* n = reinterpret_cast<long*>(p);
            ++*n;
            EnumChildWindows(
                window,
                [](HWND, LPARAM q) CALLBACK -> BOOL {
                    ++*reinterpret_cast<long*>(q);
                    return TRUE;
                },
                p);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

}  // namespace testsupport
