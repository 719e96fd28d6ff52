#pragma once
// Tells the user-interface thread when a program it started has ended, without
// ever waiting there: the system's thread pool waits on the process and posts
// a message to a hidden window of this thread, and a look at the process at
// any moment gives the same answer at once.
#include <windows.h>

#include <functional>

#include "win32/handle.h"
#include "win32/window.h"

namespace optimizer {

class ProcessEndWatch final : public win32::Window {
public:
    // `ended` runs on this thread, once for each program watched, when it is seen to have ended.
    explicit ProcessEndWatch(std::function<void()> ended);
    ~ProcessEndWatch() override;

    // Watches `process` from now on; an empty handle watches nothing.
    void Watch(win32::UniqueHandle process);
    // Whether the program watched still runs. A program found ended is
    // forgotten and `ended` runs before this answers.
    bool Running();

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static constexpr UINT kEnded = WM_APP + 1;
    static void CALLBACK Signalled(void* window, BOOLEAN timedOut);
    void Forget();

    std::function<void()> ended_;
    win32::UniqueHandle process_;
    HANDLE wait_ = nullptr;
};

}  // namespace optimizer
