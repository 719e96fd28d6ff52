#pragma once
// The notification area off the tick's path. The taskbar answers a change of
// picture or tooltip only after it has drawn it (a few milliseconds), and the
// tick must not wait for that: Notify queues what it is given and a thread of
// its own hands it on, in the order given. A change not yet handed on is
// replaced by a newer one, which carries what both changed, so the taskbar
// sees the newest picture and tooltip and never an older one after it.
#include <windows.h>
#include <shellapi.h>

#include <deque>
#include <mutex>
#include <thread>

#include "optimizer/tray_icon.h"

namespace optimizer {

class QueuedNotifyArea final : public NotifyArea {
public:
    explicit QueuedNotifyArea(NotifyArea& to);
    QueuedNotifyArea(const QueuedNotifyArea&) = delete;
    QueuedNotifyArea& operator=(const QueuedNotifyArea&) = delete;
    // Hands on what is still queued (a removal above all), then ends its thread.
    ~QueuedNotifyArea() override;

    // Queued; true at once (the shell's own answer is not waited for).
    bool Notify(DWORD message, NOTIFYICONDATAA& data) override;
    // Waits until everything queued before it has been handed on.
    void Flush();

private:
    struct Change {
        DWORD message;
        NOTIFYICONDATAA data;
    };
    void Run();

    // The system's own lock and condition: under Wine a wake costs no trip to
    // the server, where the runtime's condition variable costs two a change.
    // The lock is held through the standard owners (lock() and unlock()).
    struct SystemLock {
        SRWLOCK srw = SRWLOCK_INIT;
        void lock() { AcquireSRWLockExclusive(&srw); }
        void unlock() { ReleaseSRWLockExclusive(&srw); }
    };
    // Called with the lock held; returns with it held.
    template <class Ready>
    void WaitUntil(Ready ready);
    void WakeAll() { WakeAllConditionVariable(&changed_); }

    NotifyArea& to_;
    SystemLock mutex_;
    CONDITION_VARIABLE changed_ = CONDITION_VARIABLE_INIT;
    std::deque<Change> queue_;
    bool sending_ = false;  // a change taken off the queue is being handed on
    bool ending_ = false;
    std::thread thread_;
};

// The system's notification area behind the queue: the real one the program uses.
NotifyArea& SystemQueuedNotifyArea();

}  // namespace optimizer
