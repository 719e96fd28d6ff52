#include "purge/purge_ram.h"

#include <cstring>

#include "purge/progress_line.h"

namespace zelram {
namespace {

constexpr int kStatusRow = 4;

}  // namespace

void PurgeRam(std::int32_t megabytes, Screen& screen, BlockAllocator& blocks, Clock& clock) {
    const std::int32_t count = megabytes > kMaxBlocks ? kMaxBlocks : megabytes;
    const auto total = static_cast<std::int32_t>(2 * static_cast<std::int64_t>(megabytes));
    void* table[kMaxBlocks + 1] = {};
    std::int32_t counter = 0;
    ProgressLine progress(screen, clock, total);

    screen.TextColor(kLightRed);
    screen.WriteLn("  Attendere deframmentazione...");

    // A refused commit means the system is at its commit limit: asking for the
    // remaining blocks would only fail again while the machine stays starved,
    // so the commit phase ends there and only the blocks held are released.
    progress.Begin("  Swap: ");
    std::int32_t held = 0;
    while (held < count) {
        void* block = blocks.Commit();
        if (block == nullptr) break;
        table[held++] = block;
        // Every byte written, so that each page is backed by physical memory now.
        std::memset(block, 0, kBlockBytes);
        ++counter;
        progress.Show(counter);
    }
    progress.End();  // the last "Swap" count is on the screen before the completion line

    screen.GotoXY(1, kStatusRow);
    screen.TextColor(kLightGreen);
    screen.WriteLn("  deframmentazione eseguita!   ");

    progress.Begin("  Unswap: ");
    for (std::int32_t k = 0; k < held; ++k) {
        blocks.Release(table[k]);
        table[k] = nullptr;
        ++counter;
        progress.Show(counter);
    }
    progress.End();
}

}  // namespace zelram
