#pragma once
// The purge tool's two readings of the machine, behind seams so that tests
// can stand in a machine of any size without committing its memory.
#include <cstddef>
#include <cstdint>

namespace zelram {

constexpr std::size_t kBlockBytes = 1024 * 1024;

class MemorySource {
public:
    virtual ~MemorySource() = default;
    virtual std::uint64_t TotalPhys() = 0;  // bytes; a fresh reading each call
    virtual std::uint64_t AvailPhys() = 0;  // bytes; a fresh reading each call
};

class BlockAllocator {
public:
    virtual ~BlockAllocator() = default;
    // Commits one block of kBlockBytes; nullptr when the system refuses.
    virtual void* Commit() = 0;
    virtual void Release(void* block) = 0;
};

// GlobalMemoryStatusEx: 64-bit figures, right on machines past 4 GiB.
class SystemMemory final : public MemorySource {
public:
    std::uint64_t TotalPhys() override;
    std::uint64_t AvailPhys() override;
};

// VirtualAlloc with MEM_COMMIT and PAGE_READWRITE | PAGE_NOCACHE; VirtualFree with MEM_RELEASE.
class VirtualBlockAllocator final : public BlockAllocator {
public:
    void* Commit() override;
    void Release(void* block) override;
};

// Whole megabytes, truncated: 1,048,575 bytes are 0.
constexpr std::int64_t MegabytesOf(std::uint64_t bytes) {
    return static_cast<std::int64_t>(bytes / 1024 / 1024);
}

}  // namespace zelram
