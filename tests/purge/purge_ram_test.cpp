#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes.h"
#include "purge_ram.h"
#include "report.h"

namespace zelram {
namespace {

using testing::FakeBlocks;
using testing::FakeMemory;
using testing::MiB;
using testing::RecordingScreen;

std::vector<std::string> ExpectedProgress(int held, int total) {
    std::vector<std::string> lines;
    for (int c = 1; c <= held; ++c) lines.push_back("  Swap: " + std::to_string(c) + "/" + std::to_string(total));
    for (int c = held + 1; c <= 2 * held; ++c)
        lines.push_back("  Unswap: " + std::to_string(c) + "/" + std::to_string(total));
    return lines;
}

struct MachineCase {
    const char* name;
    std::uint64_t totalBytes;
    int blocks;
    int total;
};

class PurgeRamByMachine : public ::testing::TestWithParam<MachineCase> {};

TEST_P(PurgeRamByMachine, CommitsCapsAndCountsThroughBothPhases) {
    const auto& c = GetParam();
    FakeMemory memory(c.totalBytes, {MiB(100)});
    FakeBlocks blocks;
    RecordingScreen screen;
    unsigned paused = 0;

    RunZelram(screen, memory, blocks, [&](unsigned ms) { paused = ms; });

    EXPECT_EQ(blocks.commitCalls, c.blocks);
    ASSERT_EQ(blocks.released, blocks.committed) << "released in the order of commitment";
    EXPECT_EQ(static_cast<int>(blocks.committed.size()), c.blocks);
    if (c.blocks > 0) {
        EXPECT_TRUE(blocks.spanZeroAtFirstRelease)
            << "every byte of every block written before any release";
    }
    EXPECT_EQ(screen.progress, ExpectedProgress(c.blocks, c.total));
    EXPECT_EQ(paused, 2500u);
}

INSTANTIATE_TEST_SUITE_P(
    Machines, PurgeRamByMachine,
    ::testing::Values(MachineCase{"none", 0, 0, 0},
                      MachineCase{"m255_7", MiB(255.7), 255, 510},
                      MachineCase{"m1024", MiB(1024), 1024, 2048},
                      MachineCase{"m1025", MiB(1025), 1024, 2050},
                      MachineCase{"m1536", MiB(1536), 1024, 3072}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PurgeRam, RefusedBlockEndsTheCommitPhaseAndIsNeverReleased) {
    FakeBlocks blocks(/*grant=*/3);
    RecordingScreen screen;

    PurgeRam(10, screen, blocks);

    EXPECT_EQ(blocks.commitCalls, 4) << "no further commit after the refusal";
    EXPECT_EQ(blocks.released, blocks.committed);
    EXPECT_EQ(blocks.released.size(), 3u);
    EXPECT_TRUE(blocks.spanZeroAtFirstRelease);
    EXPECT_EQ(screen.progress, ExpectedProgress(3, 20));
    ASSERT_GE(screen.lines.size(), 2u);
    EXPECT_EQ(screen.lines.front(), "  Attendere deframmentazione...");
}

TEST(PurgeRam, FirstBlockRefusedReleasesNothing) {
    FakeBlocks blocks(/*grant=*/0);
    RecordingScreen screen;

    PurgeRam(512, screen, blocks);

    EXPECT_EQ(blocks.commitCalls, 1);
    EXPECT_TRUE(blocks.released.empty());
    EXPECT_TRUE(screen.progress.empty());
}

TEST(Megabytes, TruncateTowardZero) {
    struct {
        std::uint64_t bytes;
        std::int64_t megabytes;
    } const cases[] = {
        {0, 0},
        {1'048'575, 0},
        {1'048'576, 1},
        {MiB(255.7), 255},
        {MiB(511.6), 511},
        {8ull << 30, 8192},
        {48ull << 30, 49152},  // past 4 GiB: 64-bit figures
    };
    for (const auto& c : cases) EXPECT_EQ(MegabytesOf(c.bytes), c.megabytes) << c.bytes;
}

}  // namespace
}  // namespace zelram
