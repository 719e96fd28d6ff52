#pragma once
// The controller state the optimizer window keeps for its whole life.
#include <cstdint>
#include <memory>

#include "metrics/cpu_sampler.h"

namespace optimizer {

// Which purge the automatic rule starts.
enum DefragModes : std::int16_t { kFastDefrag = 0, kNormalDefrag = 1 };

struct OptimizerState {
    std::int16_t DefragMode = kFastDefrag;
    bool DefragBusy = false;         // while set, the automatic rule does nothing
    bool AutoNormalPending = false;  // an automatic normal purge is already logged
    std::int32_t RamLoad = 0;        // percent, from the last tick
    std::int32_t CpuLoad = 0;        // percent, from the last successful sample
    std::unique_ptr<metrics::CpuSampler> CpuSampler;
};

}  // namespace optimizer
