// What one sampling tick's readings cost: the memory readout (into nothing,
// and into the real RAM panel) against the bare system call, and the NT
// sampler's Query against its three bare system queries.
#include <windows.h>

#include <cstdio>
#include <functional>
#include <vector>

#include "bench/common/bench_util.h"
#include "metrics/cpu_usage_nt.h"
#include "metrics/mem_status.h"
#include "optimizer/ramdef.h"

namespace {

class NullDisplay final : public metrics::MemoryDisplay {
public:
    void SetGaugeMin(metrics::MemoryGauge, std::int64_t) override {}
    void SetGaugeMax(metrics::MemoryGauge, std::int64_t) override {}
    void SetGaugeValue(metrics::MemoryGauge, std::int64_t) override {}
    void SetCaption(metrics::MemoryLabel, const std::string&) override {}
};

double MicrosPerCall(const std::function<void()>& call, int calls = 2000) { return bench::MicrosPerCall(call, calls); }

void Report(const char* what, double micros, double baseline) {
    std::printf("%-44s %9.2f us/call  %6.2fx baseline\n", what, micros, baseline > 0 ? micros / baseline : 0.0);
}

}  // namespace

int main() {
    const double bare = MicrosPerCall([] {
        MEMORYSTATUSEX ex{};
        ex.dwLength = sizeof ex;
        GlobalMemoryStatusEx(&ex);
    });
    NullDisplay nothing;
    const double readout = MicrosPerCall([&] { metrics::ReadMemoryStatus(nothing); });

    optimizer::RamDef window(nullptr);
    const double panel = MicrosPerCall([&] { metrics::ReadMemoryStatus(window); }, 500);

    metrics::NtdllSystemInformation& system = metrics::NtdllSystemInformation::Instance();
    const double queries = MicrosPerCall([&] {
        // As the sampler asks them: the performance record into a buffer larger than any release's.
        SYSTEM_BASIC_INFORMATION basic{};
        SYSTEM_TIMEOFDAY_INFORMATION time{};
        alignas(16) unsigned char performance[metrics::kPerformanceBufferBytes] = {};
        ULONG returned = 0;
        system.Query(metrics::kSystemBasicInformation, &basic, sizeof basic, nullptr);
        system.Query(metrics::kSystemTimeOfDayInformation, &time, sizeof time, nullptr);
        system.Query(metrics::kSystemPerformanceInformation, performance, sizeof performance, &returned);
    });
    metrics::clsCPUUsageNT sampler;
    sampler.Initialize();
    const double query = MicrosPerCall([&] { sampler.Query(); });

    std::printf("memory status and processor load, per call (median of 9 runs)\n");
    Report("GlobalMemoryStatusEx (baseline)", bare, bare);
    Report("ReadMemoryStatus, no display", readout, bare);
    Report("ReadMemoryStatus into the RAM panel", panel, bare);
    Report("three NtQuerySystemInformation (baseline)", queries, queries);
    Report("clsCPUUsageNT::Query", query, queries);
    return 0;
}
