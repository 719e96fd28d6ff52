#pragma once
// Programs the benchmark starts, each ended when its owner goes: asked to
// close, then terminated if it has not ended in a few seconds. They all sit in
// one job that ends them with the benchmark, should it die before its owners.
#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "win32/handle.h"

namespace traycost {

// The shown top-level windows of a process that no other window owns.
std::vector<HWND> ShownTopLevelWindows(DWORD process);

// The file names of the modules a process has loaded, in lower case; empty when unreadable.
std::set<std::string> LoadedModules(DWORD process);

// A job whose processes end when its last handle closes.
class KillOnCloseJob {
public:
    KillOnCloseJob();
    HANDLE get() const { return job_.get(); }
    explicit operator bool() const { return static_cast<bool>(job_); }

private:
    win32::UniqueHandle job_;
};

class LaunchedProgram {
public:
    // Starts `exe` (a full path, so that the process is the program's own and
    // no launcher's) in `folder`, inside `job`; check running() for the outcome.
    LaunchedProgram(const KillOnCloseJob& job, const std::string& exe, const std::string& folder);
    LaunchedProgram(const LaunchedProgram&) = delete;
    LaunchedProgram& operator=(const LaunchedProgram&) = delete;
    ~LaunchedProgram() { End(); }

    bool running() const;
    DWORD id() const { return id_; }
    const std::string& exe() const { return exe_; }

    // Its shown top-level window once the program answers messages, or null after `ms`.
    HWND WaitForMainWindow(DWORD ms) const;
    // Its top-level window captioned `caption`, shown or hidden, once it answers
    // messages, or null after `ms`. End closes that window too: a program that
    // lives in the tray has no shown window to close.
    HWND WaitForTopLevel(const char* caption, DWORD ms);
    // Asks it to close and waits; terminates it when it has not ended after `ms`.
    void End(DWORD ms = 3000);

private:
    std::string exe_;
    DWORD id_ = 0;
    win32::UniqueHandle process_;
    HWND hiddenMain_ = nullptr;
};

}  // namespace traycost
