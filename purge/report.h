#pragma once
#include <functional>

#include "clock.h"
#include "machine.h"
#include "screen.h"

namespace zelram {

// The whole report of one run: figures before, the purge, the free memory
// after, the closing line, and the pause before the program ends.
void RunZelram(Screen& screen, MemorySource& memory, BlockAllocator& blocks, Clock& clock,
               const std::function<void(unsigned milliseconds)>& pause);

constexpr unsigned kClosingPauseMs = 2500;

}  // namespace zelram
