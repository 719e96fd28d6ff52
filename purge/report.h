#pragma once
#include <functional>

#include "purge/clock.h"
#include "purge/machine.h"
#include "purge/screen.h"

namespace zelram {

// The whole report of one run: figures before, the purge, the free memory
// after, the closing line, and the pause before the program ends.
void RunZelram(Screen& screen, MemorySource& memory, BlockAllocator& blocks, Clock& clock,
               const std::function<void(unsigned milliseconds)>& pause);

constexpr unsigned kClosingPauseMs = 2500;

}  // namespace zelram
