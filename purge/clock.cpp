#include "purge/clock.h"

#include <windows.h>

namespace zelram {

PerformanceClock::PerformanceClock() {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);  // never fails on XP and later
    frequency_ = frequency.QuadPart > 0 ? frequency.QuadPart : 1;
}

std::chrono::microseconds PerformanceClock::Now() {
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    // Whole seconds and the remainder apart: counts × 1,000,000 would overflow
    // 64 bits after a few weeks of uptime at a 10 MHz counter.
    const std::int64_t seconds = counter.QuadPart / frequency_;
    const std::int64_t rest = counter.QuadPart % frequency_;
    return std::chrono::microseconds(seconds * 1'000'000 + rest * 1'000'000 / frequency_);
}

}  // namespace zelram
