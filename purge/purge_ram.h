#pragma once
#include <cstdint>

#include "machine.h"
#include "screen.h"

namespace zelram {

constexpr int kMaxBlocks = 1024;

// Commits and zero-fills one block per megabyte (at most 1024), then releases
// them all, with the progress line on row 5. Leaves the cursor at the start of row 6.
void PurgeRam(std::int32_t megabytes, Screen& screen, BlockAllocator& blocks);

}  // namespace zelram
