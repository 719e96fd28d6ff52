// The notification area off the tick's path: what is queued reaches the
// taskbar in the order given, a change not yet handed on is replaced by the
// newest with what both changed, the caller never waits for the taskbar, and
// what is left at the end (the removal) is still handed on.
#include "optimizer/queued_notify_area.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace optimizer {
namespace {

// A taskbar that takes its time: each change waits until the test lets it through.
class HeldNotifyArea final : public NotifyArea {
public:
    struct Seen {
        DWORD message;
        UINT flags;
        HICON icon;
        std::string tip;
    };
    bool Notify(DWORD message, NOTIFYICONDATAA& data) override {
        std::unique_lock lock(mutex_);
        ++arrived_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
        seen_.push_back({message, data.uFlags, data.hIcon, data.szTip});
        return true;
    }
    void WaitForArrivals(int count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return arrived_ >= count; });
    }
    void Open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    std::vector<Seen> seen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int arrived_ = 0;
    bool open_ = false;
    std::vector<Seen> seen_;
};

HICON Icon(int n) { return reinterpret_cast<HICON>(static_cast<INT_PTR>(0x100 + n)); }

NOTIFYICONDATAA Data(UINT flags, HICON icon, const char* tip) {
    NOTIFYICONDATAA d{};
    d.cbSize = NOTIFYICONDATAA_V1_SIZE;
    d.hWnd = reinterpret_cast<HWND>(static_cast<INT_PTR>(0x42));
    d.uID = 1;
    d.uFlags = flags;
    d.hIcon = icon;
    std::strncpy(d.szTip, tip, sizeof d.szTip - 1);
    return d;
}

TEST(QueuedNotifyArea, ChangesComeInOrderAndTheNewestReplacesOneNotYetHandedOn) {
    HeldNotifyArea taskbar;
    QueuedNotifyArea queued(taskbar);
    NOTIFYICONDATAA add = Data(NIF_MESSAGE | NIF_ICON | NIF_TIP, Icon(0), "");
    EXPECT_TRUE(queued.Notify(NIM_ADD, add));
    taskbar.WaitForArrivals(1);  // the add is with the taskbar, which holds it
    // Three ticks while the taskbar is busy: the caller goes on each time.
    NOTIFYICONDATAA first = Data(NIF_ICON | NIF_TIP, Icon(1), "CPU used: 10%");
    NOTIFYICONDATAA second = Data(NIF_TIP, Icon(1), "CPU used: 20%");
    NOTIFYICONDATAA third = Data(NIF_ICON, Icon(3), "CPU used: 20%");
    EXPECT_TRUE(queued.Notify(NIM_MODIFY, first));
    EXPECT_TRUE(queued.Notify(NIM_MODIFY, second));
    EXPECT_TRUE(queued.Notify(NIM_MODIFY, third));
    NOTIFYICONDATAA remove = Data(0, nullptr, "");
    EXPECT_TRUE(queued.Notify(NIM_DELETE, remove));
    taskbar.Open();
    queued.Flush();

    const auto seen = taskbar.seen();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].message, static_cast<DWORD>(NIM_ADD));
    // One modify: the newest picture and tooltip, and the flags of all three.
    EXPECT_EQ(seen[1].message, static_cast<DWORD>(NIM_MODIFY));
    EXPECT_EQ(seen[1].icon, Icon(3));
    EXPECT_EQ(seen[1].tip, "CPU used: 20%");
    EXPECT_EQ(seen[1].flags, static_cast<UINT>(NIF_ICON | NIF_TIP));
    EXPECT_EQ(seen[2].message, static_cast<DWORD>(NIM_DELETE));
}

TEST(QueuedNotifyArea, AChangeAfterOneHandedOnIsSentOnItsOwn) {
    HeldNotifyArea taskbar;
    taskbar.Open();
    QueuedNotifyArea queued(taskbar);
    NOTIFYICONDATAA first = Data(NIF_TIP, Icon(1), "RAM used: 40%");
    queued.Notify(NIM_MODIFY, first);
    queued.Flush();
    NOTIFYICONDATAA second = Data(NIF_ICON, Icon(2), "RAM used: 40%");
    queued.Notify(NIM_MODIFY, second);
    queued.Flush();
    const auto seen = taskbar.seen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].flags, static_cast<UINT>(NIF_TIP));
    EXPECT_EQ(seen[1].flags, static_cast<UINT>(NIF_ICON));
    EXPECT_EQ(seen[1].icon, Icon(2));
}

TEST(QueuedNotifyArea, WhatIsLeftAtTheEndIsStillHandedOn) {
    HeldNotifyArea taskbar;
    {
        QueuedNotifyArea queued(taskbar);
        NOTIFYICONDATAA modify = Data(NIF_ICON, Icon(1), "");
        NOTIFYICONDATAA remove = Data(0, nullptr, "");
        queued.Notify(NIM_MODIFY, modify);
        taskbar.WaitForArrivals(1);
        queued.Notify(NIM_DELETE, remove);
        taskbar.Open();
    }  // ends here, with the removal possibly still queued
    const auto seen = taskbar.seen();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].message, static_cast<DWORD>(NIM_DELETE));
}

// The program's own: the system's notification area behind the queue, run
// once for real. Under a virtual desktop the taskbar takes the icon; with no
// taskbar the shell refuses it, which the program tolerates: either way the
// caller has its answer at once and nothing is left queued.
TEST(QueuedNotifyArea, TheSystemsAreaBehindTheQueueTakesAndDropsAnIcon) {
    HWND window = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 1, 1, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    NotifyArea& area = SystemQueuedNotifyArea();
    NOTIFYICONDATAA data = Data(NIF_MESSAGE | NIF_TIP, nullptr, "Korvane test");
    data.hWnd = window;
    data.uCallbackMessage = WM_MOUSEMOVE;
    EXPECT_TRUE(area.Notify(NIM_ADD, data));
    data.uFlags = 0;
    EXPECT_TRUE(area.Notify(NIM_DELETE, data));
    static_cast<QueuedNotifyArea&>(area).Flush();
    DestroyWindow(window);
}

}  // namespace
}  // namespace optimizer
