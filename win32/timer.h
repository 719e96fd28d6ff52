#pragma once
// A form timer: SetTimer on its window with a fixed id. It is created stopped;
// setting the interval of a running timer restarts it from now, and an
// interval of 0 never fires.
#include <windows.h>

namespace win32 {

class Timer {
public:
    Timer(UINT_PTR id, UINT interval) : id_(id), interval_(interval) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { Stop(); }

    // The window whose WM_TIMER carries this timer's id.
    void Attach(HWND owner) {
        owner_ = owner;
        if (enabled_) Start();
    }

    UINT_PTR id() const { return id_; }
    UINT Interval() const { return interval_; }
    bool Enabled() const { return enabled_; }
    void SetInterval(UINT interval);
    void SetEnabled(bool enabled);

private:
    void Start();
    void Stop();

    HWND owner_ = nullptr;
    UINT_PTR id_;
    UINT interval_;
    bool enabled_ = false;
    bool running_ = false;
};

}  // namespace win32
