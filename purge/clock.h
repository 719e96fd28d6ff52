#pragma once
// The purge tool's clock, behind a seam so that tests can make time pass as
// they please (per block, or not at all).
#include <chrono>
#include <cstdint>

namespace zelram {

class Clock {
public:
    virtual ~Clock() = default;
    // Time since an arbitrary origin; never goes backwards.
    virtual std::chrono::microseconds Now() = 0;
};

// QueryPerformanceCounter: monotonic, finer than a microsecond on current
// Windows, and cheap to read (well under a microsecond, also under Wine).
// GetTickCount64 would step by 15.6 ms on Windows, too coarse to pace 60
// redraws a second.
class PerformanceClock final : public Clock {
public:
    PerformanceClock();
    std::chrono::microseconds Now() override;

private:
    std::int64_t frequency_;  // counts per second
};

}  // namespace zelram
