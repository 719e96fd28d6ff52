/*
 * Keeps notification-area changes off the caller's thread. Notify queues each change under an SRW
 * lock, or folds an NIM_MODIFY into a still-queued NIM_MODIFY for the same window and icon id,
 * then wakes the worker. The worker hands changes to the wrapped area one at a time with the lock
 * released, and sets sending_ meanwhile so Flush can wait for the change in flight too. The
 * destructor sets ending_; the worker empties the queue before it returns, so join waits for every
 * queued change.
 */
#include "optimizer/queued_notify_area.h"

#include <cstring>

#include "win32/thread_stack.h"

namespace optimizer {

template <class Ready>
void QueuedNotifyArea::WaitUntil(Ready ready) {
    while (!ready()) SleepConditionVariableSRW(&changed_, &mutex_.srw, INFINITE, 0);
}

// thread_ is declared last, so the lock, condition, queue and flags are all initialised before Run
// starts on the new thread.
QueuedNotifyArea::QueuedNotifyArea(NotifyArea& to) : to_(to), thread_([this] { Run(); }) {}

QueuedNotifyArea::~QueuedNotifyArea() {
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    WakeAll();
    thread_.join();
}

bool QueuedNotifyArea::Notify(DWORD message, NOTIFYICONDATAA& data) {
    {
        std::lock_guard lock(mutex_);
        Change* last = queue_.empty() ? nullptr : &queue_.back();
        if (message == NIM_MODIFY && last && last->message == NIM_MODIFY && last->data.hWnd == data.hWnd &&
            last->data.uID == data.uID) {
            // Not handed on yet: the newer change replaces it and keeps what it changed.
            NOTIFYICONDATAA merged = last->data;
            if (data.uFlags & NIF_ICON) merged.hIcon = data.hIcon;
            if (data.uFlags & NIF_TIP) std::memcpy(merged.szTip, data.szTip, sizeof merged.szTip);
            if (data.uFlags & NIF_MESSAGE) merged.uCallbackMessage = data.uCallbackMessage;
            merged.uFlags |= data.uFlags;
            last->data = merged;
        } else {
            queue_.push_back({message, data});
        }
    }
    WakeAll();
    return true;
}

void QueuedNotifyArea::Flush() {
    std::lock_guard lock(mutex_);
    WaitUntil([this] { return queue_.empty() && !sending_; });
}

void QueuedNotifyArea::Run() {
    // The thread waits almost all its life and hands on a few bytes at a time.
    win32::ReleaseUnusedStack();
    std::unique_lock lock(mutex_);
    for (;;) {
        WaitUntil([this] { return ending_ || !queue_.empty(); });
        if (queue_.empty()) return;  // ending, and all handed on
        Change change = queue_.front();
        queue_.pop_front();
        sending_ = true;
        lock.unlock();
        to_.Notify(change.message, change.data);
        lock.lock();
        sending_ = false;
        WakeAll();
    }
}

NotifyArea& SystemQueuedNotifyArea() {
    static QueuedNotifyArea area(SystemNotifyArea::Instance());
    return area;
}

}  // namespace optimizer
