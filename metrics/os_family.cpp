/*
 * Decides whether the NT family is running, from GetVersionExA's platform id, and builds the
 * matching CPU sampler. A VersionSource parameter lets the decision run on a fixed record.
 */
#include "metrics/os_family.h"

#include <memory>

#include "metrics/cpu_usage_9x.h"
#include "metrics/cpu_usage_nt.h"

namespace metrics {

bool SystemVersionSource::GetVersion(OSVERSIONINFOA& info) { return GetVersionExA(&info) != 0; }

bool IsWinNT(VersionSource& source) {
    OSVERSIONINFOA info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (!source.GetVersion(info)) return false;  // the record counts as zero
    return info.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

bool IsWinNT() {
    SystemVersionSource system;
    return IsWinNT(system);
}

std::unique_ptr<CpuSampler> MakeCpuSampler(bool winNT) {
    // Both samplers are built with their constructors' default system sources.
    if (winNT) return std::make_unique<clsCPUUsageNT>();
    return std::make_unique<clsCPUUsage>();
}

}  // namespace metrics
