/*
 * Tests win32::ReleaseUnusedStack on a worker thread and on the main thread. A recursion first
 * writes 384 KB of stack, and the release is then made from a shallower frame. Afterwards the
 * deepest page must be out of the working set, while the caller's own locals keep their bytes. The
 * same recursion run again must still give the same sum.
 */
#include "win32/thread_stack.h"

#include <windows.h>
#include <psapi.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <thread>

namespace {

constexpr int kDepth = 24;              // frames of 16 KB: 384 KB of stack
constexpr std::size_t kFrameBytes = 16 * 1024;

// Asks QueryWorkingSetEx whether the page holding `address` is resident right now; a failed query
// counts as not resident.
bool Resident(std::uintptr_t address) {
    PSAPI_WORKING_SET_EX_INFORMATION info{};
    info.VirtualAddress = reinterpret_cast<void*>(address);
    if (!K32QueryWorkingSetEx(GetCurrentProcess(), &info, sizeof info)) return false;
    return info.VirtualAttributes.Valid != 0;
}

// Writes kDepth frames down the stack and sums what it wrote; `deepest` gets
// the address of the last frame's buffer.
__attribute__((noinline)) unsigned Dig(int depth, std::uintptr_t* deepest) {
    volatile char buffer[kFrameBytes];
    // Writing one byte every 512 bytes touches each 4 KB page of the frame, so every page of the
    // dug stack is used.
    for (std::size_t i = 0; i < kFrameBytes; i += 512) buffer[i] = static_cast<char>(depth);
    if (depth == 0) {
        *deepest = reinterpret_cast<std::uintptr_t>(buffer);
        return 0;
    }
    return Dig(depth - 1, deepest) + static_cast<unsigned char>(buffer[kFrameBytes / 2]);
}

// Each frame adds the byte it wrote, which is its depth, and depth 0 adds nothing, so the sum is
// 1+2+...+24 = 24·25/2 = 300.
constexpr unsigned kDigSum = kDepth * (kDepth + 1) / 2;

TEST(ThreadStack, PagesBelowTheFrameInUseAreGivenBackAndTheFrameKeepsItsContent) {
    std::size_t released = 0;
    bool deepResidentBefore = false, deepResidentAfter = true;
    bool kept = false;
    unsigned sumBefore = 0, sumAfter = 0;
    std::thread worker([&] {
        char pattern[4096];
        for (std::size_t i = 0; i < sizeof pattern; ++i) pattern[i] = static_cast<char>(i * 7 + 3);
        std::uintptr_t deepest = 0;
        sumBefore = Dig(kDepth, &deepest);
        deepResidentBefore = Resident(deepest);

        released = win32::ReleaseUnusedStack();

        deepResidentAfter = Resident(deepest);
        kept = true;
        for (std::size_t i = 0; i < sizeof pattern; ++i) kept &= pattern[i] == static_cast<char>(i * 7 + 3);
        // The pages given back serve again.
        sumAfter = Dig(kDepth, &deepest);
    });
    worker.join();

    EXPECT_EQ(kDigSum, sumBefore);
    EXPECT_TRUE(deepResidentBefore) << "the pages written by the deep calls were never resident";
    // At least 384 KB less 64 KB of slack, that is 327680 bytes, must be reported as given back.
    EXPECT_GE(released, kDepth * kFrameBytes - 64 * 1024);
    EXPECT_FALSE(deepResidentAfter) << "a page far below the frame in use is still resident";
    EXPECT_TRUE(kept) << "the frame in use lost its content";
    EXPECT_EQ(kDigSum, sumAfter);
}

TEST(ThreadStack, TheMainThreadCanGiveBackItsStackToo) {
    char pattern[256];
    std::memset(pattern, 0x5a, sizeof pattern);
    std::uintptr_t deepest = 0;
    ASSERT_EQ(kDigSum, Dig(kDepth, &deepest));
    EXPECT_GT(win32::ReleaseUnusedStack(), 0u);
    EXPECT_FALSE(Resident(deepest));
    for (char c : pattern) ASSERT_EQ(0x5a, c);
    EXPECT_EQ(kDigSum, Dig(kDepth, &deepest));
}

}  // namespace
