/*
 * Start kills any running timer before SetTimer, so re-enabling or a new interval restarts the
 * count from now.
 */
#include "win32/timer.h"

namespace win32 {

void Timer::SetInterval(UINT interval) {
    interval_ = interval;
    if (enabled_) Start();
}

void Timer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (enabled) Start();
    else Stop();
}

void Timer::Start() {
    Stop();
    // With no owner or an interval of 0, the timer stays stopped.
    if (!owner_ || interval_ == 0) return;
    running_ = SetTimer(owner_, id_, interval_, nullptr) != 0;
}

void Timer::Stop() {
    if (running_ && IsWindow(owner_)) KillTimer(owner_, id_);
    running_ = false;
}

}  // namespace win32
