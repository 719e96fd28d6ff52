#pragma once
// The fast purge's buffers: two or three very large blank-filled text buffers
// sized by the amount of physical memory, claimed one after the other and
// given back together.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace optimizer {

// Characters per buffer, in the order they are claimed, for a physical memory
// of `megabytes` (already rounded).
std::vector<std::size_t> FastPurgeSizes(std::int64_t megabytes);

// Where the buffers come from, behind a seam so that tests need not claim
// gigabytes.
class FastPurgeMemory {
public:
    virtual ~FastPurgeMemory() = default;
    // A buffer of `characters` two-byte blanks, every byte written; null when
    // it cannot be had.
    virtual void* Claim(std::size_t characters) = 0;
    virtual void Release(void* buffer) = 0;
};

// Committed pages filled with blanks.
class SystemFastPurgeMemory final : public FastPurgeMemory {
public:
    void* Claim(std::size_t characters) override;
    void Release(void* buffer) override;
    static SystemFastPurgeMemory& Instance();
};

// The buffers of one purge, given back together when it goes.
class FastPurgeBuffers {
public:
    explicit FastPurgeBuffers(FastPurgeMemory& memory) : memory_(memory) {}
    FastPurgeBuffers(const FastPurgeBuffers&) = delete;
    FastPurgeBuffers& operator=(const FastPurgeBuffers&) = delete;
    ~FastPurgeBuffers() { ReleaseAll(); }

    bool Claim(std::size_t characters);
    void ReleaseAll();
    std::size_t count() const { return held_.size(); }

private:
    FastPurgeMemory& memory_;
    std::vector<void*> held_;
};

}  // namespace optimizer
