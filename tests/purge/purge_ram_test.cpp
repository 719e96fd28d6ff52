/*
 * Tests how the purge commits and releases blocks and, above all, how it paces its progress line,
 * using fake memory, fake blocks and a fake clock. The clock moves only when a block is committed
 * or released, or when RecordingScreen charges a redraw. RecordingScreen collects each version of
 * row 5. The helpers build the expected Swap and Unswap lines, whose counter runs from 1 to twice
 * the blocks held and whose total is twice the megabytes asked for. The cases cover machine sizes,
 * refused commits, clocks that stand still and slow consoles. An operation log checks that pacing
 * only ever drops whole redraws.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "purge/progress_line.h"
#include "purge/purge_ram.h"
#include "purge/report.h"
#include "tests/purge/fakes.h"

namespace zelram {
namespace {

using namespace std::chrono_literals;
using std::chrono::microseconds;
using testing::FakeBlocks;
using testing::FakeClock;
using testing::FakeMemory;
using testing::MiB;
using testing::OperationLog;
using testing::RecordingScreen;
using testing::TimedBlocks;

// A block that takes longer than a redraw interval: every block is drawn, as before pacing.
constexpr microseconds kSlowBlock = 17ms;

// Swap lines count commits from 1 to held. Unswap lines carry on from held+1 to 2*held over the
// same total.
std::string SwapLine(int counter, int total) {
    return "  Swap: " + std::to_string(counter) + "/" + std::to_string(total);
}
std::string UnswapLine(int counter, int total) {
    return "  Unswap: " + std::to_string(counter) + "/" + std::to_string(total);
}

// Every block drawn: held 3 with total 20 gives Swap 1/20 to 3/20, then Unswap 4/20 to 6/20.
std::vector<std::string> ExpectedProgress(int held, int total) {
    std::vector<std::string> lines;
    for (int c = 1; c <= held; ++c) lines.push_back(SwapLine(c, total));
    for (int c = held + 1; c <= 2 * held; ++c) lines.push_back(UnswapLine(c, total));
    return lines;
}

// The lines drawn when every `stride`-th block of a phase is due: the phase's
// first block, every stride-th after it, and its last block.
std::vector<std::string> ExpectedPacedProgress(int held, int total, long long stride) {
    // Held 511 with stride 17 draws i = 0, 17, ..., 510, 31 lines a phase, and 510 is also the
    // last, so it is not added twice. For held 255 the last multiple is 238, so 254 is added as
    // the last: 16 lines.
    std::vector<std::string> lines;
    for (long long i = 0; i < held; ++i)
        if (i % stride == 0 || i == held - 1) lines.push_back(SwapLine(static_cast<int>(i) + 1, total));
    for (long long i = 0; i < held; ++i)
        if (i % stride == 0 || i == held - 1) lines.push_back(UnswapLine(held + static_cast<int>(i) + 1, total));
    return lines;
}

struct MachineCase {
    const char* name;
    std::uint64_t totalBytes;
    int blocks;
    // The total the progress line counts against, which is twice the megabytes rather than twice
    // the blocks.
    int total;
};

class PurgeRamByMachine : public ::testing::TestWithParam<MachineCase> {};

TEST_P(PurgeRamByMachine, CommitsCapsAndCountsThroughBothPhases) {
    const auto& c = GetParam();
    // A single available reading, repeated on every query.
    FakeMemory memory(c.totalBytes, {MiB(100)});
    FakeBlocks blocks;
    FakeClock clock;
    // A 17 ms block is longer than a redraw interval, so every block is drawn and the progress
    // equals ExpectedProgress.
    TimedBlocks slowBlocks(blocks, clock, kSlowBlock);
    RecordingScreen screen;
    unsigned paused = 0;

    RunZelram(screen, memory, slowBlocks, clock, [&](unsigned ms) { paused = ms; });

    EXPECT_EQ(blocks.commitCalls, c.blocks);
    // The same pointers in the same order, so blocks are released in the order they were
    // committed.
    ASSERT_EQ(blocks.released, blocks.committed) << "released in the order of commitment";
    EXPECT_EQ(static_cast<int>(blocks.committed.size()), c.blocks);
    if (c.blocks > 0) {
        // The arena starts filled with 0xCD, so a zero span at the first release means every byte
        // of every block was written before any was given back.
        EXPECT_TRUE(blocks.spanZeroAtFirstRelease)
            << "every byte of every block written before any release";
    }
    EXPECT_EQ(screen.progress, ExpectedProgress(c.blocks, c.total)) << "blocks slower than a redraw interval";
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
    FakeClock clock;
    TimedBlocks slowBlocks(blocks, clock, kSlowBlock);
    RecordingScreen screen;

    // PurgeRam alone, without the memory report: 10 megabytes asked for, so the total is 20.
    PurgeRam(10, screen, slowBlocks, clock);

    // Three granted commits plus the refused fourth.
    EXPECT_EQ(blocks.commitCalls, 4) << "no further commit after the refusal";
    EXPECT_EQ(blocks.released, blocks.committed);
    // The refused commit returned null and is not among the released blocks.
    EXPECT_EQ(blocks.released.size(), 3u);
    EXPECT_TRUE(blocks.spanZeroAtFirstRelease);
    EXPECT_EQ(screen.progress, ExpectedProgress(3, 20));
    ASSERT_GE(screen.lines.size(), 2u);
    EXPECT_EQ(screen.lines.front(), "  Attendere deframmentazione...");
}

TEST(PurgeRam, FirstBlockRefusedReleasesNothing) {
    // Grant 0: the very first Commit returns null.
    FakeBlocks blocks(/*grant=*/0);
    FakeClock clock;
    RecordingScreen screen;

    PurgeRam(512, screen, blocks, clock);

    EXPECT_EQ(blocks.commitCalls, 1);
    EXPECT_TRUE(blocks.released.empty());
    EXPECT_TRUE(screen.progress.empty());
    // Only the waiting and completion lines: no progress row at all.
    EXPECT_EQ(screen.lines, (std::vector<std::string>{"  Attendere deframmentazione...",
                                                      "  deframmentazione eseguita!   "}));
}

// ---- Pacing of the progress line ----

struct PacingCase {
    const char* name;
    std::int32_t megabytes;
    int grant;  // blocks the system gives before it refuses
    microseconds perBlock;
};

std::string PacingName(const ::testing::TestParamInfo<PacingCase>& info) { return info.param.name; }
void PrintTo(const PacingCase& c, std::ostream* os) { *os << c.name; }

class PacedProgress : public ::testing::TestWithParam<PacingCase> {
protected:
    // The whole run happens in SetUp, so each test of the suite checks the same finished run from
    // a different angle.
    FakeBlocks blocks{GetParam().grant};
    FakeClock clock;
    RecordingScreen screen;

    void SetUp() override {
        screen.clock = &clock;
        TimedBlocks timed(blocks, clock, GetParam().perBlock);
        PurgeRam(GetParam().megabytes, screen, timed, clock);
    }
    int Held() const { return static_cast<int>(blocks.committed.size()); }
    // Twice the megabytes asked for, even when a refusal left fewer blocks held.
    int Total() const { return 2 * GetParam().megabytes; }
    // Blocks from one redraw to the next due one: the first whose time is a whole interval on.
    long long Stride() const {
        const auto step = GetParam().perBlock.count();
        if (step == 0) return 1LL << 40;  // time stands still: nothing falls due
        // Ceiling division gives the first block count whose time reaches an interval: 1 ms blocks
        // give 17 (blocks 1, 18, 35), 16 ms blocks give 2, and a step of exactly one interval
        // gives 1.
        return (kRedrawInterval.count() + step - 1) / step;
    }
};

TEST_P(PacedProgress, DrawsTheFirstBlockThenOneEveryIntervalAndTheLastOfEachPhase) {
    EXPECT_EQ(screen.progress, ExpectedPacedProgress(Held(), Total(), Stride()));
}

TEST_P(PacedProgress, RedrawsWithinAPhaseAreAnIntervalApartSaveItsLast) {
    ASSERT_EQ(screen.progressStarts.size(), screen.progress.size());
    for (size_t i = 1; i < screen.progress.size(); ++i) {
        // The first 8 characters, "  Swap: " or "  Unswap", tell the phase.
        const bool samePhase = screen.progress[i].substr(0, 8) == screen.progress[i - 1].substr(0, 8);
        const bool lastOfPhase = i + 1 == screen.progress.size() ||
                                 screen.progress[i + 1].substr(0, 8) != screen.progress[i].substr(0, 8);
        // A phase's last block is drawn whatever the time, so only the redraws before it must be
        // an interval apart.
        if (samePhase && !lastOfPhase) {
            EXPECT_GE(screen.progressStarts[i] - screen.progressStarts[i - 1], kRedrawInterval) << screen.progress[i];
        }
    }
}

TEST_P(PacedProgress, LastSwapCountIsOnTheScreenBeforeTheCompletionLine) {
    // The completion line falls between the two phases in the list of lines.
    const auto done = std::find(screen.lines.begin(), screen.lines.end(), "  deframmentazione eseguita!   ");
    ASSERT_NE(done, screen.lines.end());
    if (Held() == 0) {
        EXPECT_TRUE(screen.progress.empty());
        return;
    }
    // The final Swap count must reach the screen just before the completion line, even where
    // pacing would skip that block, and the last line of all is the final Unswap.
    EXPECT_EQ(*(done - 1), SwapLine(Held(), Total()));
    EXPECT_EQ(screen.lines.back(), UnswapLine(2 * Held(), Total()));
}

TEST_P(PacedProgress, NoMoreThanSixtyRedrawsASecondBesidesTheFirstAndLastOfEachPhase) {
    const auto phaseTime = GetParam().perBlock * Held();  // each phase, commit or release
    // The first and last redraw of each phase are forced (four, once any block is held), and only
    // the rest are bounded by two phases' worth of intervals. With one block held the count goes
    // negative, which passes.
    const auto paced = static_cast<long long>(screen.progress.size()) - (Held() > 0 ? 4 : 0);
    EXPECT_LE(paced, 2 * (phaseTime / kRedrawInterval)) << screen.progress.size() << " redraws";
}

// The standstill cases can draw only the forced redraws. The refused cases end the commit phase
// early. Refused at once and zero megabytes hold nothing.
INSTANTIATE_TEST_SUITE_P(
    Clocks, PacedProgress,
    ::testing::Values(
        PacingCase{"standstill_511", 511, 1 << 30, 0us},
        PacingCase{"ms1_511", 511, 1 << 30, 1ms},  // the 511th block falls due by itself
        PacingCase{"ms1_255", 255, 1 << 30, 1ms},  // the 255th is drawn only as the last
        PacingCase{"ms1_1536", 1536, 1 << 30, 1ms},
        PacingCase{"us100_1024", 1024, 1 << 30, 100us},
        PacingCase{"ms3_300", 300, 1 << 30, 3ms},
        PacingCase{"ms16_100", 100, 1 << 30, 16ms},  // just under an interval: every other block
        PacingCase{"interval_100", 100, 1 << 30, kRedrawInterval},
        PacingCase{"ms1_one_block", 1, 1 << 30, 1ms},
        PacingCase{"ms1_two_blocks", 2, 1 << 30, 1ms},
        PacingCase{"ms1_18_blocks", 18, 1 << 30, 1ms},
        PacingCase{"ms1_refused_after_100", 511, 100, 1ms},
        PacingCase{"ms1_refused_after_3", 10, 3, 1ms},
        PacingCase{"standstill_refused_after_1", 10, 1, 0us},
        PacingCase{"ms1_refused_at_once", 511, 0, 1ms},
        PacingCase{"ms1_zero", 0, 1 << 30, 1ms}),
    PacingName);

TEST(PacedProgressCount, OneMillisecondPerBlockGivesAboutOneRedrawPerSixteenMilliseconds) {
    FakeBlocks blocks;
    FakeClock clock;
    TimedBlocks timed(blocks, clock, 1ms);
    RecordingScreen screen;
    PurgeRam(1024, screen, timed, clock);

    // Each phase lasts 1024 ms: blocks 1, 18, 35, ... 1021 (61 of them), then the last.
    ASSERT_EQ(screen.progress.size(), 2u * 62u);
    // Index 61 is the last Swap. Index 62 opens the release phase at counter 1025, and index 63 is
    // 17 blocks later, at 1042.
    EXPECT_EQ(screen.progress[0], "  Swap: 1/2048");
    EXPECT_EQ(screen.progress[1], "  Swap: 18/2048");
    EXPECT_EQ(screen.progress[60], "  Swap: 1021/2048");
    EXPECT_EQ(screen.progress[61], "  Swap: 1024/2048");
    EXPECT_EQ(screen.progress[62], "  Unswap: 1025/2048");
    EXPECT_EQ(screen.progress[63], "  Unswap: 1042/2048");
    EXPECT_EQ(screen.progress[123], "  Unswap: 2048/2048");
}

// ---- Pacing on a slow console: drawing takes at most a twentieth of the time ----

struct SlowConsoleCase {
    const char* name;
    std::int32_t megabytes;
    int grant;
    microseconds perBlock;
    microseconds perRedraw;
};

void PrintTo(const SlowConsoleCase& c, std::ostream* os) { *os << c.name; }

class SlowConsole : public ::testing::TestWithParam<SlowConsoleCase> {
protected:
    FakeBlocks blocks{GetParam().grant};
    FakeClock clock;
    RecordingScreen screen;
    // Copied out of the TimedBlocks in SetUp, which ends with SetUp.
    std::vector<microseconds> blockTimes;  // when each commit and release was done

    void SetUp() override {
        screen.clock = &clock;
        // Each redraw starts at the GotoXY to row 5 and advances the clock by perRedraw, so
        // drawing time also shows in blockTimes.
        screen.perRedraw = GetParam().perRedraw;
        TimedBlocks timed(blocks, clock, GetParam().perBlock);
        PurgeRam(GetParam().megabytes, screen, timed, clock);
        blockTimes = timed.times;
    }
    int Held() const { return static_cast<int>(blocks.committed.size()); }
    int Total() const { return 2 * GetParam().megabytes; }
};

// The rule, block by block: a phase's first and last blocks are drawn; any
// other block when, at its time, a redraw interval has passed since the last
// redraw began and 19 times that redraw's length since it ended.
TEST_P(SlowConsole, DrawsABlockWhenTheLastRedrawIsFarEnoughBehind) {
    std::vector<std::string> expected;
    const auto cost = GetParam().perRedraw;
    for (int phase = 0; phase < 2; ++phase) {
        // Blocks of the phase in blockTimes: commits (a refused one after them), then releases.
        const size_t first = phase == 0 ? 0 : static_cast<size_t>(blocks.commitCalls);
        microseconds start{}, end{};
        for (int k = 0; k < Held(); ++k) {
            microseconds now = blockTimes[first + k];
            // Both conditions must hold. With 0.5 ms redraws, 19 times that is 9.5 ms, which is
            // under an interval, so the interval decides. With 20 ms redraws, the 380 ms since the
            // last one ended decides.
            const bool due = now - start >= kRedrawInterval && now - end >= 19 * cost;
            if (k == 0 || due || k == Held() - 1) {
                const int counter = phase * Held() + k + 1;
                expected.push_back(phase == 0 ? SwapLine(counter, Total()) : UnswapLine(counter, Total()));
                // The model takes each redraw to begin at its block's time and to last `cost`.
                start = now;
                end = now + cost;
            }
        }
    }
    EXPECT_EQ(screen.progress, expected);
}

TEST_P(SlowConsole, DrawingTakesAtMostATwentiethOfEachPhaseBesidesItsFirstAndLastRedraw) {
    ASSERT_EQ(screen.progressStarts.size(), screen.progress.size());
    const auto cost = GetParam().perRedraw;
    for (size_t i = 1; i < screen.progress.size(); ++i) {
        const bool samePhase = screen.progress[i].substr(0, 8) == screen.progress[i - 1].substr(0, 8);
        const bool lastOfPhase = i + 1 == screen.progress.size() ||
                                 screen.progress[i + 1].substr(0, 8) != screen.progress[i].substr(0, 8);
        if (!samePhase || lastOfPhase) continue;
        // Each paced redraw starts at least 19 redraw lengths after the previous one ended, and at
        // least an interval after it began.
        EXPECT_GE(screen.progressStarts[i] - screen.progressEnds[i - 1], 19 * cost) << screen.progress[i];
        EXPECT_GE(screen.progressStarts[i] - screen.progressStarts[i - 1], kRedrawInterval) << screen.progress[i];
    }
    // With a single block, its first and last redraws are one and the same, so subtracting four
    // forced redraws would not fit.
    if (Held() > 1) {
        // Whole run: the paced redraws' share of the time, the four forced ones aside.
        const auto elapsed = clock.now;
        const auto drawing = cost * (static_cast<long long>(screen.progress.size()) - 4);
        // The paced redraws' cost, times 20, must fit within the run's elapsed fake time, which
        // itself includes the drawing.
        EXPECT_LE(drawing * 20, elapsed) << screen.progress.size() << " redraws in " << elapsed.count() << " us";
    }
    // With nothing held, the completion message is the last line.
    EXPECT_EQ(screen.lines.back(), Held() ? UnswapLine(2 * Held(), Total()) : "  deframmentazione eseguita!   ");
}

INSTANTIATE_TEST_SUITE_P(
    Consoles, SlowConsole,
    ::testing::Values(
        // 0.5 ms a redraw: 19 times that is under an interval, so 60 a second still rules.
        SlowConsoleCase{"cheap_redraw_1024", 1024, 1 << 30, 1ms, 500us},
        SlowConsoleCase{"redraw_3ms_1024", 1024, 1 << 30, 1ms, 3ms},
        SlowConsoleCase{"redraw_3ms_fast_blocks", 1024, 1 << 30, 100us, 3ms},
        SlowConsoleCase{"redraw_20ms_511", 511, 1 << 30, 1ms, 20ms},
        SlowConsoleCase{"redraw_20ms_refused_after_100", 511, 100, 1ms, 20ms},
        SlowConsoleCase{"redraw_50ms_slow_blocks", 300, 1 << 30, 40ms, 50ms},
        SlowConsoleCase{"redraw_3ms_zero", 0, 1 << 30, 1ms, 3ms}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Order of the screen operations ----

constexpr size_t kRedrawOperations = 11;  // cursor, four colours, four texts, end of line, flush

// The counters of the redraws of the progress line in a run's operations ("Write 18").
std::set<std::string> RedrawnCounters(const std::vector<std::string>& ops) {
    std::set<std::string> counters;
    // In a redraw, index i+4 is the counter write, after the cursor move, a colour, the phase text
    // and another colour.
    for (size_t i = 0; i + 4 < ops.size(); ++i)
        if (ops[i] == "GotoXY 1 5") counters.insert(ops[i + 4]);
    return counters;
}

// A run's operations with every redraw of the progress line whose counter is not in `kept` left out.
std::vector<std::string> KeepingRedrawsOf(const std::vector<std::string>& ops, const std::set<std::string>& kept) {
    std::vector<std::string> result;
    for (size_t i = 0; i < ops.size(); ++i) {
        if (ops[i] != "GotoXY 1 5") {
            result.push_back(ops[i]);
            continue;
        }
        // Capped at the end of ops, in case the last redraw is cut short.
        const size_t end = std::min(ops.size(), i + kRedrawOperations);
        // A redraw is copied whole only when its counter is in `kept`; otherwise all of its
        // operations are dropped.
        if (i + 4 < ops.size() && kept.count(ops[i + 4])) result.insert(result.end(), ops.begin() + i, ops.begin() + end);
        // Skips the rest of this redraw; the loop's ++i then moves past end - 1.
        i = end - 1;
    }
    return result;
}

std::vector<std::string> OperationsOfRun(std::uint64_t totalBytes, int grant, microseconds perBlock) {
    FakeMemory memory(totalBytes, {MiB(187), MiB(402)});
    FakeBlocks blocks(grant);
    FakeClock clock;
    TimedBlocks timed(blocks, clock, perBlock);
    OperationLog log;
    // The pause callback does nothing, so these runs take no real time.
    RunZelram(log, memory, timed, clock, [](unsigned) {});
    return log.ops;
}

TEST(PacedProgressOrder, EachRedrawIsTheSameOperationsInTheSameOrder) {
    const auto ops = OperationsOfRun(MiB(511), 1 << 30, 1ms);
    int redraws = 0;
    for (size_t i = 0; i < ops.size(); ++i) {
        if (ops[i] != "GotoXY 1 5") continue;
        ++redraws;
        ASSERT_LE(i + kRedrawOperations, ops.size());
        const std::vector<std::string> redraw(ops.begin() + i, ops.begin() + i + kRedrawOperations);
        // Only the phase text (index 2) and the counter (index 4) vary between redraws. Everything
        // else is fixed, including the total of 1022, which is 2 × 511.
        const std::string phase = redraw[2];
        ASSERT_TRUE(phase == "Write '  Swap: '" || phase == "Write '  Unswap: '") << phase;
        EXPECT_EQ(redraw, (std::vector<std::string>{"GotoXY 1 5", "TextColor 7", phase, "TextColor 13", redraw[4],
                                                    "TextColor 7", "Write '/'", "TextColor 13", "Write 1022",
                                                    "WriteLn ''", "Flush"}))
            << "redraw " << redraws;
    }
    // 31 redraws a phase, as ExpectedPacedProgress gives for 511 blocks with a stride of 17.
    EXPECT_EQ(redraws, 2 * 31);  // blocks 1, 18, ... 511 of each phase
}

TEST(PacedProgressOrder, PacedRunIsTheFullRunWithSomeRedrawsLeftOut) {
    const struct {
        const char* what;
        std::uint64_t totalBytes;
        int grant;
    } machines[] = {
        {"511 MiB", MiB(511), 1 << 30},
        {"255.7 MiB", MiB(255.7), 1 << 30},
        {"1536 MiB", MiB(1536), 1 << 30},
        {"511 MiB, refused after 100 blocks", MiB(511), 100},
        {"10 MiB, refused after 3 blocks", MiB(10), 3},
        {"511 MiB, refused at once", MiB(511), 0},
        {"0 MiB", 0, 1 << 30},
    };
    for (const auto& m : machines) {
        // At 1 s a block, every block is drawn. Each paced run must equal this full run with only
        // its own redraws kept, so pacing changes nothing but which redraws happen.
        const auto full = OperationsOfRun(m.totalBytes, m.grant, 1s);
        for (const microseconds perBlock : {0us, 100us, 1000us, 5000us}) {
            const auto paced = OperationsOfRun(m.totalBytes, m.grant, perBlock);
            EXPECT_EQ(paced, KeepingRedrawsOf(full, RedrawnCounters(paced)))
                << m.what << ", " << perBlock.count() << " us per block";
        }
    }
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
    // MiB(255.7) and MiB(511.6) fall between whole megabytes and drop the fraction. 48 GiB gives
    // 49152, a byte count beyond 32 bits.
    for (const auto& c : cases) EXPECT_EQ(MegabytesOf(c.bytes), c.megabytes) << c.bytes;
}

TEST(PerformanceClockTest, NeverGoesBackwardsAndFollowsSleep) {
    PerformanceClock clock;
    const auto start = clock.Now();
    auto last = start;
    for (int i = 0; i < 1000; ++i) {
        const auto now = clock.Now();
        // Monotonic across 1000 back-to-back reads; equal readings are allowed.
        ASSERT_GE(now, last);
        last = now;
    }
    Sleep(50);
    const auto slept = clock.Now() - start;
    // A 5 ms margin below the 50 ms sleep allows for timer granularity; the upper bound is
    // deliberately loose.
    EXPECT_GE(slept, 45ms);
    EXPECT_LT(slept, 5s);
}

}  // namespace
}  // namespace zelram
