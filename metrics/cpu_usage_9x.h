#pragma once
// The 9x family's sampler: the system's own load counter, which it keeps in
// its dynamic statistics once a read of the StartStat key has started it.
#include <array>
#include <cstdint>

#include "metrics/cpu_sampler.h"
#include "metrics/perf_stats_registry.h"

namespace metrics {

class clsCPUUsage final : public CpuSampler {
public:
    explicit clsCPUUsage(PerfStatsRegistry& registry = SystemPerfStatsRegistry::Instance()) : registry_(registry) {}

    void Initialize() override;
    // The low byte of the counter; the last value read again when a read fails (never -1).
    std::int32_t Query() override;
    void Terminate() override;

private:
    void ReadCounter(HKEY key);

    PerfStatsRegistry& registry_;
    PerfStatsKey CounterKey;  // open from Initialize to Terminate
    std::array<BYTE, 4> CounterValue{};
};

}  // namespace metrics
