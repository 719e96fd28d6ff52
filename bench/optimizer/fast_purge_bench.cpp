// The fast purge's claim-and-fill of its blank text buffers against a plain
// memset of freshly committed buffers of the same sizes, in the same run.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "bench/common/bench_util.h"
#include "metrics/mem_status.h"
#include "optimizer/fast_purge.h"
#include "win32/rounding.h"

namespace {

using bench::NowSeconds;

double MiB(std::size_t bytes) { return static_cast<double>(bytes) / 1048576.0; }

// Seconds to commit and memset the buffers, given back afterwards.
double PlainFill(const std::vector<std::size_t>& characters) {
    std::vector<void*> held;
    const double start = NowSeconds();
    for (std::size_t n : characters) {
        // Each character takes two bytes, the same count main adds up for the total.
        void* p = VirtualAlloc(nullptr, n * 2, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
        // A failed commit ends the fill early, and only what was committed is timed and released.
        if (!p) break;
        std::memset(p, 0x20, n * 2);
        held.push_back(p);
    }
    const double seconds = NowSeconds() - start;
    // Releasing comes after the clock stops, so only commit and fill are timed.
    for (void* p : held) VirtualFree(p, 0, MEM_RELEASE);
    return seconds;
}

double PurgeFill(const std::vector<std::size_t>& characters) {
    // The buffers are destroyed when the function returns, after the elapsed time is taken, so
    // their cleanup is not timed.
    optimizer::FastPurgeBuffers buffers(optimizer::SystemFastPurgeMemory::Instance());
    const double start = NowSeconds();
    for (std::size_t n : characters)
        if (!buffers.Claim(n)) break;
    return NowSeconds() - start;
}

}  // namespace

int main() {
    MEMORYSTATUSEX ex{};
    ex.dwLength = sizeof ex;
    GlobalMemoryStatusEx(&ex);
    // Total physical memory in MiB, rounded half to even: 4294967296 bytes gives 4096. This figure
    // chooses the buffer sizes.
    const auto megabytes = win32::RoundHalfEven(static_cast<double>(ex.ullTotalPhys) / 1048576.0);
    const std::vector<std::size_t> sizes = optimizer::FastPurgeSizes(megabytes);
    std::size_t bytes = 0;
    for (std::size_t n : sizes) bytes += 2 * n;

    std::vector<double> plain, purge;
    // Plain and purge alternate within each run, so both meet similar system state; five runs give
    // the third as the median.
    for (int run = 0; run < 5; ++run) {
        plain.push_back(PlainFill(sizes));
        purge.push_back(PurgeFill(sizes));
    }
    const double plainRate = MiB(bytes) / bench::Median(plain), purgeRate = MiB(bytes) / bench::Median(purge);
    std::printf("fast purge, %zu buffers, %.0f MiB in all (median of 5 runs)\n", sizes.size(), MiB(bytes));
    std::printf("  %-44s %8.0f MiB/s\n", "commit and memset (baseline)", plainRate);
    std::printf("  %-44s %8.0f MiB/s   ratio %.2f (goal: 0.9 or more)\n", "claim and fill with blanks", purgeRate,
                purgeRate / plainRate);
    return 0;
}
