#pragma once
// One copy of the program at a time: a named mutex held for the whole run.
// The second copy finds it taken and ends before it makes any window.
#include <windows.h>

#include "win32/handle.h"

namespace win32 {

class SingleInstance {
public:
    explicit SingleInstance(const char* name) : mutex_(CreateMutexA(nullptr, FALSE, name)) {
        const DWORD error = GetLastError();
        // A copy running elevated holds a mutex that a normal copy may not
        // open: the refusal tells just as surely that another copy runs.
        taken_ = error == ERROR_ALREADY_EXISTS || (!mutex_ && error == ERROR_ACCESS_DENIED);
    }
    // True when another copy holds the name.
    bool AlreadyRunning() const { return taken_; }

private:
    UniqueHandle mutex_;
    bool taken_ = false;
};

}  // namespace win32
