#include "purge_ram.h"

#include <cstring>
#include <string_view>

namespace zelram {
namespace {

constexpr int kStatusRow = 4;
constexpr int kProgressRow = 5;

void ShowProgress(Screen& screen, std::string_view phase, std::int32_t counter, std::int32_t total) {
    screen.GotoXY(1, kProgressRow);
    screen.TextColor(kLightGrey);
    screen.Write(phase);
    screen.TextColor(kLightMagenta);
    screen.Write(counter);
    screen.TextColor(kLightGrey);
    screen.Write("/");
    screen.TextColor(kLightMagenta);
    screen.Write(total);
    screen.WriteLn();
}

}  // namespace

void PurgeRam(std::int32_t megabytes, Screen& screen, BlockAllocator& blocks) {
    const std::int32_t count = megabytes > kMaxBlocks ? kMaxBlocks : megabytes;
    const auto total = static_cast<std::int32_t>(2 * static_cast<std::int64_t>(megabytes));
    void* table[kMaxBlocks + 1] = {};
    std::int32_t counter = 0;

    screen.TextColor(kLightRed);
    screen.WriteLn("  Attendere deframmentazione...");

    // A refused commit means the system is at its commit limit: asking for the
    // remaining blocks would only fail again while the machine stays starved,
    // so the commit phase ends there and only the blocks held are released.
    std::int32_t held = 0;
    while (held < count) {
        void* block = blocks.Commit();
        if (block == nullptr) break;
        table[held++] = block;
        // Every byte written, so that each page is backed by physical memory now.
        std::memset(block, 0, kBlockBytes);
        ++counter;
        ShowProgress(screen, "  Swap: ", counter, total);
    }

    screen.GotoXY(1, kStatusRow);
    screen.TextColor(kLightGreen);
    screen.WriteLn("  deframmentazione eseguita!   ");

    for (std::int32_t k = 0; k < held; ++k) {
        blocks.Release(table[k]);
        table[k] = nullptr;
        ++counter;
        ShowProgress(screen, "  Unswap: ", counter, total);
    }
}

}  // namespace zelram
