#include "metrics/cpu_usage_nt.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "win32/rounding.h"

namespace metrics {

using win32::RoundHalfEven;

namespace {

// Whole part toward minus infinity of a count of 1/10,000ths.
std::int64_t FloorTenThousandths(std::int64_t fourDecimals) {
    std::int64_t whole = fourDecimals / 10000;
    if (fourDecimals % 10000 != 0 && fourDecimals < 0) --whole;
    return whole;
}

}  // namespace

// Fixed-size records: the platform's own structures and sizes (64-bit layouts
// differ from the 32-bit ones), with no return-length pointer.
bool clsCPUUsageNT::ReadProcessorCount(unsigned& processors) {
    SYSTEM_BASIC_INFORMATION basic{};
    if (system_.Query(kSystemBasicInformation, &basic, sizeof basic, nullptr) != 0) return false;
    processors = static_cast<unsigned char>(basic.NumberOfProcessors);
    return true;
}

bool clsCPUUsageNT::ReadCurrentTime(std::int64_t& now) {
    SYSTEM_TIMEOFDAY_INFORMATION time{};
    if (system_.Query(kSystemTimeOfDayInformation, &time, sizeof time, nullptr) != 0) return false;
    now = time.CurrentTime.QuadPart;
    return true;
}

// The performance record, of whatever length the running release has: asked
// with a buffer larger than any, and good only when the length the system
// answers covers the idle time.
bool clsCPUUsageNT::ReadIdleTime(std::int64_t& idle) {
    struct alignas(16) PerformanceBuffer {
        unsigned char bytes[kPerformanceBufferBytes];
    };
    static_assert(sizeof(PerformanceBuffer) >= sizeof(SYSTEM_PERFORMANCE_INFORMATION));
    static_assert(offsetof(SYSTEM_PERFORMANCE_INFORMATION, IdleTime) == 0);
    PerformanceBuffer performance{};
    ULONG returned = 0;
    if (system_.Query(kSystemPerformanceInformation, performance.bytes, sizeof performance.bytes, &returned) != 0)
        return false;
    if (returned < kIdleTimeEnd) return false;
    std::memcpy(&idle, performance.bytes, sizeof idle);
    return true;
}

void clsCPUUsageNT::Initialize() {
    std::int64_t now = 0, idle = 0;
    if (!ReadCurrentTime(now)) return;
    if (!ReadIdleTime(idle)) return;
    PrevIdleTime = idle;
    PrevSystemTime = now;
}

std::int32_t clsCPUUsageNT::LoadFrom(std::int64_t idleDifference, std::int64_t timeDifference, unsigned processors) {
    // The counters are read as fixed-point numbers with four decimals (n reads
    // as n / 10,000); both get the same scale, so the share is the plain ratio.
    const std::int64_t share = RoundHalfEven(static_cast<double>(idleDifference) / static_cast<double>(timeDifference) * 10000.0);
    const double idlePercent = static_cast<double>(share * 100) / 10000.0;
    const double n = processors == 0 ? 1.0 : static_cast<double>(processors);  // no division by zero
    const std::int64_t load = RoundHalfEven((100.0 - idlePercent / n + 0.5) * 10000.0);
    // -1 must only ever mean a failed query: an idle counter running ahead of the clock reads as 0.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(FloorTenThousandths(load), 0, 100));
}

bool clsCPUUsageNT::ReadCounters(NtCounters& counters) {
    return ReadProcessorCount(counters.processors) && ReadCurrentTime(counters.systemTime) &&
           ReadIdleTime(counters.idleTime);
}

std::int32_t clsCPUUsageNT::Query() {
    NtCounters counters;
    if (!ReadCounters(counters)) return -1;

    const std::int64_t idleDifference = counters.idleTime - PrevIdleTime;
    const std::int64_t timeDifference = counters.systemTime - PrevSystemTime;
    // Two samples within one clock step measure nothing: keep the last answer.
    if (timeDifference != 0) previousLoad_ = LoadFrom(idleDifference, timeDifference, counters.processors);
    PrevIdleTime = counters.idleTime;
    PrevSystemTime = counters.systemTime;
    return previousLoad_;
}

}  // namespace metrics
