#pragma once
// A processor-load sampler: the load between two of its own calls. One
// implementation per operating-system family, chosen once at start-up.
#include <cstdint>
#include <memory>

namespace metrics {

class CpuSampler {
public:
    virtual ~CpuSampler() = default;
    // The first Query measures from here.
    virtual void Initialize() = 0;
    // Load in percent since the previous Query (or Initialize); -1 when a system query failed.
    virtual std::int32_t Query() = 0;
    virtual void Terminate() = 0;
};

// clsCPUUsageNT on the NT family, clsCPUUsage on the 9x family, each on the real system.
std::unique_ptr<CpuSampler> MakeCpuSampler(bool winNT);

}  // namespace metrics
