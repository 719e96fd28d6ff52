#pragma once
// The 9x family's dynamic statistics under HKEY_DYN_DATA, behind a seam so
// that tests can hand the sampler any counter value and any failure.
#include <windows.h>

namespace metrics {

class PerfStatsRegistry {
public:
    virtual ~PerfStatsRegistry() = default;
    // RegOpenKeyExA under HKEY_DYN_DATA; true and `key` set on success.
    virtual bool Open(const char* subKey, REGSAM access, HKEY& key) = 0;
    // RegQueryValueExA; `size` in: buffer size, out: bytes read.
    virtual bool Read(HKEY key, const char* valueName, BYTE* data, DWORD& size) = 0;
    virtual void Close(HKEY key) = 0;
};

class SystemPerfStatsRegistry final : public PerfStatsRegistry {
public:
    bool Open(const char* subKey, REGSAM access, HKEY& key) override;
    bool Read(HKEY key, const char* valueName, BYTE* data, DWORD& size) override;
    void Close(HKEY key) override;
    static SystemPerfStatsRegistry& Instance();
};

// An open key of the statistics, closed when the owner goes.
class PerfStatsKey {
public:
    PerfStatsKey() = default;
    PerfStatsKey(const PerfStatsKey&) = delete;
    PerfStatsKey& operator=(const PerfStatsKey&) = delete;
    ~PerfStatsKey() { Close(); }

    bool Open(PerfStatsRegistry& registry, const char* subKey, REGSAM access);
    void Close();
    bool IsOpen() const { return key_ != nullptr; }
    HKEY get() const { return key_; }

private:
    PerfStatsRegistry* registry_ = nullptr;
    HKEY key_ = nullptr;
};

}  // namespace metrics
