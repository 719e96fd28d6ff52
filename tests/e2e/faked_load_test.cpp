// The load that scripts/with-machine-load fakes is the one Windows programs
// read under Wine: CTest runs this program under
// `with-machine-load --memory 75 --processor 30` (alone it reads this
// machine's own figures and fails). The automatic purge test relies on it; if
// Wine ever takes its figures from elsewhere, this says so first.
#include <gtest/gtest.h>
#include <windows.h>

#include "metrics/cpu_usage_nt.h"

namespace {

ULONGLONG Ticks(const FILETIME& t) { return (static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime; }

struct SystemTimes {
    ULONGLONG idle = 0, kernel = 0, user = 0;
};

SystemTimes ReadSystemTimes() {
    FILETIME idle{}, kernel{}, user{};
    EXPECT_TRUE(GetSystemTimes(&idle, &kernel, &user)) << GetLastError();
    return {Ticks(idle), Ticks(kernel), Ticks(user)};
}

// Busy share in percent between two readings; kernel time includes idle time.
double BusyPercent(const SystemTimes& from, const SystemTimes& to) {
    const double idle = static_cast<double>(to.idle - from.idle);
    const double all = static_cast<double>((to.kernel - from.kernel) + (to.user - from.user));
    return all > 0 ? 100.0 * (all - idle) / all : -1.0;
}

TEST(FakedMachineLoad, MemoryReadsSeventyFivePercentInUse) {
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    ASSERT_TRUE(GlobalMemoryStatusEx(&status)) << GetLastError();
    EXPECT_EQ(status.dwMemoryLoad, 75u);
    // The program works out its own figure from the totals.
    const double used = 100.0 * static_cast<double>(status.ullTotalPhys - status.ullAvailPhys) /
                        static_cast<double>(status.ullTotalPhys);
    EXPECT_NEAR(used, 75.0, 0.5) << status.ullAvailPhys << " of " << status.ullTotalPhys << " bytes free";
}

// The program's own sampler over two periods in a row (counters that stood
// still would read 100 %), and the per-processor times other programs read.
TEST(FakedMachineLoad, ProcessorReadsThirtyPercentBusyPeriodAfterPeriod) {
    metrics::clsCPUUsageNT sampler;
    sampler.Initialize();
    SystemTimes last = ReadSystemTimes();
    for (int period = 1; period <= 2; ++period) {
        Sleep(1500);
        const int load = sampler.Query();
        const SystemTimes now = ReadSystemTimes();
        EXPECT_NEAR(load, 30, 5) << "the sampler, period " << period;
        EXPECT_NEAR(BusyPercent(last, now), 30.0, 5.0) << "GetSystemTimes, period " << period;
        last = now;
    }
}

}  // namespace
