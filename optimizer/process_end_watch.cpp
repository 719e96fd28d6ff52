#include "optimizer/process_end_watch.h"

namespace optimizer {

namespace {
constexpr const char* kClassName = "KorvaneProcessEndWatch";
}

ProcessEndWatch::ProcessEndWatch(std::function<void()> ended) : ended_(std::move(ended)) {
    RegisterClassOnce(kClassName, 0, nullptr);
    // A message-only window: never shown, never enumerated, only posted to.
    CreateAttached(0, kClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr);
}

ProcessEndWatch::~ProcessEndWatch() { Forget(); }

void ProcessEndWatch::Watch(win32::UniqueHandle process) {
    Forget();
    process_ = std::move(process);
    if (!process_ || !hwnd()) return;
    // Without a wait the end is still found by the next look at the process.
    if (!RegisterWaitForSingleObject(&wait_, process_.get(), Signalled, hwnd(), INFINITE,
                                     WT_EXECUTEONLYONCE | WT_EXECUTEINWAITTHREAD))
        wait_ = nullptr;
}

bool ProcessEndWatch::Running() {
    if (!process_) return false;
    if (WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT) return true;
    Forget();
    if (ended_) ended_();
    return false;
}

void CALLBACK ProcessEndWatch::Signalled(void* window, BOOLEAN) {
    PostMessageA(static_cast<HWND>(window), kEnded, 0, 0);
}

void ProcessEndWatch::Forget() {
    // Blocks only until a callback under way has posted its message.
    if (wait_) UnregisterWaitEx(wait_, INVALID_HANDLE_VALUE);
    wait_ = nullptr;
    process_.Reset();
}

LRESULT ProcessEndWatch::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // A message from a program forgotten since finds the next one still running.
    if (message == kEnded) {
        Running();
        return 0;
    }
    return win32::Window::HandleMessage(message, wParam, lParam);
}

}  // namespace optimizer
