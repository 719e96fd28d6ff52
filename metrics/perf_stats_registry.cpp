/*
 * Binds the statistics seam to the real registry calls under HKEY_DYN_DATA, and keeps one open key
 * per PerfStatsKey. Each PerfStatsKey remembers the registry that opened its key, so Close hands
 * the key back to that same registry.
 */
#include "metrics/perf_stats_registry.h"

namespace metrics {

bool SystemPerfStatsRegistry::Open(const char* subKey, REGSAM access, HKEY& key) {
    return RegOpenKeyExA(HKEY_DYN_DATA, subKey, 0, access, &key) == ERROR_SUCCESS;
}

bool SystemPerfStatsRegistry::Read(HKEY key, const char* valueName, BYTE* data, DWORD& size) {
    DWORD type = 0;  // not used
    return RegQueryValueExA(key, valueName, nullptr, &type, data, &size) == ERROR_SUCCESS;
}

void SystemPerfStatsRegistry::Close(HKEY key) { RegCloseKey(key); }

SystemPerfStatsRegistry& SystemPerfStatsRegistry::Instance() {
    static SystemPerfStatsRegistry instance;
    return instance;
}

bool PerfStatsKey::Open(PerfStatsRegistry& registry, const char* subKey, REGSAM access) {
    // Any earlier key is closed first, so a failed reopen leaves the object closed rather than
    // still holding the old key.
    Close();
    HKEY key = nullptr;
    if (!registry.Open(subKey, access, key)) return false;
    registry_ = &registry;
    key_ = key;
    return true;
}

void PerfStatsKey::Close() {
    if (key_) registry_->Close(key_);
    key_ = nullptr;
}

}  // namespace metrics
