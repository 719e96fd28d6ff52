#include "win32/thread_stack.h"

#include <windows.h>

#include <cstdint>

namespace win32 {

namespace {

// Left alone below the caller's frame: the calls made from here on, down to
// the system's own frames inside VirtualAlloc, live there.
constexpr std::uintptr_t kMargin = 64 * 1024;

std::uintptr_t PageDown(std::uintptr_t address) { return address & ~std::uintptr_t{0xfff}; }

}  // namespace

__attribute__((noinline)) std::size_t ReleaseUnusedStack() {
    volatile char frame = 0;
    const auto here = reinterpret_cast<std::uintptr_t>(&frame);
    if (here < kMargin) return 0;
    const std::uintptr_t top = PageDown(here - kMargin);
    MEMORY_BASIC_INFORMATION region{};
    if (!VirtualQuery(const_cast<char*>(&frame), &region, sizeof region)) return 0;
    std::uintptr_t at = reinterpret_cast<std::uintptr_t>(region.AllocationBase);
    std::size_t released = 0;
    while (at < top && VirtualQuery(reinterpret_cast<void*>(at), &region, sizeof region)) {
        const std::uintptr_t end = reinterpret_cast<std::uintptr_t>(region.BaseAddress) + region.RegionSize;
        const std::uintptr_t stop = end < top ? end : top;
        // Guard pages are left as they are: the stack grows through them.
        if (region.State == MEM_COMMIT && !(region.Protect & (PAGE_GUARD | PAGE_NOACCESS)) &&
            VirtualAlloc(reinterpret_cast<void*>(at), stop - at, MEM_RESET, PAGE_READWRITE))
            released += stop - at;
        at = end;
    }
    return released;
}

}  // namespace win32
