#pragma once
// The NT family's sampler: the load from the system's idle-time counter
// (summed over all processors), its clock and its processor count.
#include <cstdint>

#include "metrics/cpu_sampler.h"
#include "metrics/system_information.h"

namespace metrics {

// The buffer for the performance record (class 2). The record grew from one
// Windows release to the next (312 bytes in MinGW's winternl.h, more on
// current releases), and a buffer shorter than the running system's record is
// refused with STATUS_INFO_LENGTH_MISMATCH; 1 KiB is larger than any release's.
constexpr ULONG kPerformanceBufferBytes = 1024;
// The idle time is the record's first field: a LARGE_INTEGER at offset 0.
constexpr ULONG kIdleTimeEnd = sizeof(LARGE_INTEGER);

// What one sample reads: the idle time summed over all processors and the
// system clock (both in 100 ns units), and the processor count.
struct NtCounters {
    std::int64_t idleTime = 0;
    std::int64_t systemTime = 0;
    unsigned processors = 0;
};

class clsCPUUsageNT final : public CpuSampler {
public:
    explicit clsCPUUsageNT(SystemInformation& system = NtdllSystemInformation::Instance()) : system_(system) {}

    void Initialize() override;
    std::int32_t Query() override;
    void Terminate() override {}

    // The load from one pair of differences (100 ns units) on n processors,
    // with the two four-decimal storage steps; clamped to 0..100.
    static std::int32_t LoadFrom(std::int64_t idleDifference, std::int64_t timeDifference, unsigned processors);

    // One sample's counters, in the order Query reads them; false when a query failed.
    bool ReadCounters(NtCounters& counters);

private:
    bool ReadIdleTime(std::int64_t& idle);
    bool ReadCurrentTime(std::int64_t& now);
    bool ReadProcessorCount(unsigned& processors);

    SystemInformation& system_;
    std::int64_t PrevIdleTime = 0;
    std::int64_t PrevSystemTime = 0;
    std::int32_t previousLoad_ = 0;  // answered when two samples share one clock value
};

}  // namespace metrics
