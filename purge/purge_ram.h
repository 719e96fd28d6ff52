#pragma once
#include <cstdint>

#include "purge/clock.h"
#include "purge/machine.h"
#include "purge/screen.h"

namespace zelram {

constexpr int kMaxBlocks = 1024;

// Commits and zero-fills one block per megabyte (at most 1024), then releases
// them all, with the progress line on row 5 (paced by `clock`, see
// progress_line.h). Leaves the cursor at the start of row 6.
void PurgeRam(std::int32_t megabytes, Screen& screen, BlockAllocator& blocks, Clock& clock);

}  // namespace zelram
