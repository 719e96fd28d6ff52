#pragma once
// Which family of Windows runs: it picks the sampler and the usable tweak packs.
#include <windows.h>

namespace metrics {

class VersionSource {
public:
    virtual ~VersionSource() = default;
    // GetVersionExA on a record whose size field is set and all else zero.
    virtual bool GetVersion(OSVERSIONINFOA& info) = 0;
};

class SystemVersionSource final : public VersionSource {
public:
    bool GetVersion(OSVERSIONINFOA& info) override;
};

// True for the NT family (platform id 2); false for 9x, Win32s, or a failed call.
bool IsWinNT(VersionSource& source);
bool IsWinNT();

}  // namespace metrics
