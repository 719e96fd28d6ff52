/*
 * Samples the 9x load through the dynamic-statistics registry keys. Initialize reads StartStat
 * once and leaves the StatData key open. Each Query reads the counter again from that key.
 * Terminate closes the key and reads StopStat.
 */
#include "metrics/cpu_usage_9x.h"

namespace metrics {

namespace {
constexpr const char* kStartStat = "PerfStats\\StartStat";
constexpr const char* kStatData = "PerfStats\\StatData";
constexpr const char* kStopStat = "PerfStats\\StopStat";
constexpr const char* kCounter = "KERNEL\\CPUUsage";
}  // namespace

void clsCPUUsage::ReadCounter(HKEY key) {
    DWORD size = sizeof CounterValue;
    // A failed read leaves the buffer as it was; the result is not looked at.
    std::array<BYTE, 4> read = CounterValue;
    if (registry_.Read(key, kCounter, read.data(), size)) CounterValue = read;
}

void clsCPUUsage::Initialize() {
    if (!CounterKey.Open(registry_, kStartStat, KEY_ALL_ACCESS)) return;
    ReadCounter(CounterKey.get());
    CounterKey.Close();
    CounterKey.Open(registry_, kStatData, KEY_READ);
}

std::int32_t clsCPUUsage::Query() {
    if (CounterKey.IsOpen()) ReadCounter(CounterKey.get());
    // Only the first of the four bytes is returned. If Initialize could not open the key, each
    // call repeats the stored value, which starts at 0.
    return CounterValue[0];
}

void clsCPUUsage::Terminate() {
    CounterKey.Close();
    if (!CounterKey.Open(registry_, kStopStat, KEY_ALL_ACCESS)) return;
    ReadCounter(CounterKey.get());
    CounterKey.Close();
}

}  // namespace metrics
