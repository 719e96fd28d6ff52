/*
 * Reads physical memory with GlobalMemoryStatusEx, taking a new reading on every call, and commits
 * or releases one-megabyte blocks with VirtualAlloc and VirtualFree.
 */
#include "purge/machine.h"

#include <windows.h>

namespace zelram {
namespace {

MEMORYSTATUSEX ReadStatus() {
    MEMORYSTATUSEX status{};
    // GlobalMemoryStatusEx requires dwLength to hold the structure's size before the call.
    status.dwLength = sizeof status;
    GlobalMemoryStatusEx(&status);
    return status;
}

}  // namespace

std::uint64_t SystemMemory::TotalPhys() { return ReadStatus().ullTotalPhys; }
std::uint64_t SystemMemory::AvailPhys() { return ReadStatus().ullAvailPhys; }

void* VirtualBlockAllocator::Commit() {
    return VirtualAlloc(nullptr, kBlockBytes, MEM_COMMIT, PAGE_READWRITE | PAGE_NOCACHE);
}

void VirtualBlockAllocator::Release(void* block) {
    VirtualFree(block, 0, MEM_RELEASE);  // a failure is ignored: the release goes on
}

}  // namespace zelram
