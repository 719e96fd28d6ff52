/*
 * Looks up NtQuerySystemInformation in the already loaded ntdll once, in the singleton's
 * constructor, and forwards each query to it.
 */
#include "metrics/system_information.h"

namespace metrics {

NtdllSystemInformation::NtdllSystemInformation() {
    // ntdll is mapped into every process; no reference to release.
    if (HMODULE ntdll = GetModuleHandleA("ntdll.dll"))
        query_ = reinterpret_cast<QueryFn>(reinterpret_cast<void*>(GetProcAddress(ntdll, "NtQuerySystemInformation")));
}

LONG NtdllSystemInformation::Query(ULONG infoClass, void* buffer, ULONG size, ULONG* returnLength) {
    // A missing entry point turns every query into a non-zero status instead of a call through
    // null.
    if (!query_) return static_cast<LONG>(0xC0000002L);  // STATUS_NOT_IMPLEMENTED
    return query_(infoClass, buffer, size, returnLength);
}

NtdllSystemInformation& NtdllSystemInformation::Instance() {
    static NtdllSystemInformation instance;
    return instance;
}

}  // namespace metrics
