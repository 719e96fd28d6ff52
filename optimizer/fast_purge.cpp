/*
 * Picks the purge buffer sizes from a table keyed by physical memory, and claims each buffer as
 * committed, blank-filled pages. FastPurgeBuffers holds each claimed buffer and hands them all
 * back to the same memory source when released or destroyed.
 */
#include "optimizer/fast_purge.h"

#include <windows.h>

#include <algorithm>

namespace optimizer {

std::vector<std::size_t> FastPurgeSizes(std::int64_t megabytes) {
    struct Row {
        std::int64_t upTo;
        std::size_t characters;
    };
    static constexpr Row kTwoBuffers[] = {{128, 8'000'000},   {192, 16'000'000}, {256, 32'000'000},
                                          {320, 48'000'000},  {384, 64'000'000}, {512, 80'000'000}};
    // The first row whose limit covers the size wins: 200 MB passes 192 and stops at 256, giving
    // two buffers of 32,000,000 characters; above 512 a third buffer is added.
    for (const Row& row : kTwoBuffers)
        if (megabytes <= row.upTo) return {row.characters, row.characters};
    return {80'000'000, 80'000'000, 64'000'000};
}

void* SystemFastPurgeMemory::Claim(std::size_t characters) {
    // Each character is two bytes, so 8,000,000 characters commit 16,000,000 bytes.
    void* buffer = VirtualAlloc(nullptr, characters * sizeof(char16_t), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (!buffer) return nullptr;
    // Every byte written: each page must be backed by physical memory now.
    auto* text = static_cast<char16_t*>(buffer);
    std::fill(text, text + characters, u' ');
    return buffer;
}

void SystemFastPurgeMemory::Release(void* buffer) {
    if (buffer) VirtualFree(buffer, 0, MEM_RELEASE);
}

SystemFastPurgeMemory& SystemFastPurgeMemory::Instance() {
    static SystemFastPurgeMemory memory;
    return memory;
}

bool FastPurgeBuffers::Claim(std::size_t characters) {
    // Reserving before claiming means push_back cannot throw after memory_ has handed out a
    // buffer, which would leave that buffer unreleased.
    held_.reserve(held_.size() + 1);  // so that a claimed buffer is always held
    void* buffer = memory_.Claim(characters);
    if (!buffer) return false;
    held_.push_back(buffer);
    return true;
}

void FastPurgeBuffers::ReleaseAll() {
    for (void* buffer : held_) memory_.Release(buffer);
    held_.clear();
}

}  // namespace optimizer
