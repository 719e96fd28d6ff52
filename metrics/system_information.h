#pragma once
// The NT family's system information service, behind a seam so that tests can
// hand the sampler any counters and any failure.
#include <windows.h>
#include <winternl.h>

namespace metrics {

// The information classes the NT sampler reads.
constexpr ULONG kSystemBasicInformation = 0;
constexpr ULONG kSystemPerformanceInformation = 2;
constexpr ULONG kSystemTimeOfDayInformation = 3;

class SystemInformation {
public:
    virtual ~SystemInformation() = default;
    // NtQuerySystemInformation: 0 on success. `returnLength`, when not null,
    // receives the length of the record the system wrote (or would need).
    virtual LONG Query(ULONG infoClass, void* buffer, ULONG size, ULONG* returnLength) = 0;
};

// NtQuerySystemInformation looked up in ntdll; where it is missing every query fails.
class NtdllSystemInformation final : public SystemInformation {
public:
    NtdllSystemInformation();
    LONG Query(ULONG infoClass, void* buffer, ULONG size, ULONG* returnLength) override;
    static NtdllSystemInformation& Instance();

private:
    using QueryFn = LONG(WINAPI*)(ULONG, void*, ULONG, ULONG*);
    QueryFn query_ = nullptr;
};

}  // namespace metrics
