#pragma once
// The memory and processor figures this build's own code reads on this
// machine, as "name=value" lines, so that a program of one architecture can
// hand them to a test of the other.
#include <cstdint>
#include <string>
#include <vector>

#include "metrics/cpu_usage_nt.h"
#include "metrics/mem_status.h"

namespace figures {

struct Reading {
    metrics::MemoryStatus status;
    std::vector<std::string> captions;  // the RAM panel's eight memory labels, LabMEMt to LabSWAPf
    metrics::NtCounters counters;       // one processor sample
    bool countersRead = false;
};

// The readout and the NT sampler, each on the real system.
Reading Read();
std::string Format(const Reading& reading);
Reading Parse(const std::string& text);

}  // namespace figures
