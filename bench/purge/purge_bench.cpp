// The purge's whole commit phase (commit, fill and the progress line on a real
// console) against a plain memset of as many freshly committed 1 MiB blocks,
// on this machine's block count: with the paced progress line of the tool,
// and with a redraw for every block as before pacing.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "bench/common/bench_util.h"
#include "purge/clock.h"
#include "purge/console_screen.h"
#include "purge/machine.h"
#include "purge/purge_ram.h"

namespace {

using bench::NowSeconds;
using zelram::kBlockBytes;

// Notes when the commit phase starts and ends (first commit, first release).
class PhaseMarks final : public zelram::BlockAllocator {
public:
    void* Commit() override {
        ++operations;
        if (commitStart == 0) commitStart = NowSeconds();
        return real_.Commit();
    }
    void Release(void* block) override {
        ++operations;
        if (commitEnd == 0) commitEnd = NowSeconds();
        real_.Release(block);
    }
    bool InCommitPhase() const { return commitStart != 0 && commitEnd == 0; }
    double commitStart = 0, commitEnd = 0;
    long long operations = 0;  // commits and releases so far

private:
    zelram::VirtualBlockAllocator real_;
};

// Forwards to the console; adds up the time spent drawing in the commit phase
// and counts its redraws of the progress line.
class TimedScreen final : public zelram::Screen {
public:
    TimedScreen(zelram::Screen& inner, const PhaseMarks& phase) : inner_(inner), phase_(phase) {}
    void ClrScr() override { Timed([&] { inner_.ClrScr(); }); }
    void ClrEol() override { Timed([&] { inner_.ClrEol(); }); }
    void GotoXY(int c, int r) override {
        if (r == 5 && phase_.InCommitPhase()) ++redraws;
        Timed([&] { inner_.GotoXY(c, r); });
    }
    void TextColor(int colour) override { Timed([&] { inner_.TextColor(colour); }); }
    void Write(std::string_view text) override { Timed([&] { inner_.Write(text); }); }
    void Write(std::int64_t n) override { Timed([&] { inner_.Write(n); }); }
    void WriteLn(std::string_view text) override { Timed([&] { inner_.WriteLn(text); }); }
    void Flush() override { Timed([&] { inner_.Flush(); }); }
    double drawing = 0;
    int redraws = 0;

private:
    template <class F>
    void Timed(F f) {
        if (!phase_.InCommitPhase()) return f();
        const double t = NowSeconds();
        f();
        drawing += NowSeconds() - t;
    }
    zelram::Screen& inner_;
    const PhaseMarks& phase_;
};

// A clock on which each block takes a second and drawing no time: every block is drawn.
class BlockSecondsClock final : public zelram::Clock {
public:
    explicit BlockSecondsClock(const PhaseMarks& marks) : marks_(marks) {}
    std::chrono::microseconds Now() override { return std::chrono::seconds(marks_.operations); }

private:
    const PhaseMarks& marks_;
};

double BaselineSeconds(int blocks) {
    std::vector<void*> held(blocks);
    const double t = NowSeconds();
    for (auto& p : held) {
        p = VirtualAlloc(nullptr, kBlockBytes, MEM_COMMIT, PAGE_READWRITE);
        if (p) std::memset(p, 0, kBlockBytes);
    }
    const double elapsed = NowSeconds() - t;
    for (void* p : held)
        if (p) VirtualFree(p, 0, MEM_RELEASE);
    return elapsed;
}

struct PhaseFigures {
    std::vector<double> phase, work, drawPerRedraw, redraws;
};

// One purge on the console, the tool's own clock or one that draws every
// block; figures of its commit phase.
void MeasurePurge(HANDLE console, std::int32_t megabytes, int blocks, bool everyBlock, PhaseFigures& out) {
    zelram::ConsoleScreen consoleScreen(console);
    PhaseMarks marks;
    TimedScreen screen(consoleScreen, marks);
    zelram::PerformanceClock realClock;
    BlockSecondsClock blockClock(marks);
    zelram::PurgeRam(megabytes, screen, marks, everyBlock ? static_cast<zelram::Clock&>(blockClock) : realClock);
    const double phaseSeconds = marks.commitEnd - marks.commitStart;
    out.phase.push_back(blocks / phaseSeconds);
    out.work.push_back(blocks / (phaseSeconds - screen.drawing));
    out.redraws.push_back(screen.redraws);
    out.drawPerRedraw.push_back(screen.redraws ? screen.drawing / screen.redraws * 1e6 : 0);
}

void Print(const char* what, const PhaseFigures& f, double base, double phaseSeconds) {
    const double phase = bench::Median(f.phase), work = bench::Median(f.work);
    std::printf("  %-46s %8.0f MiB/s  ratio %.2f\n", what, phase, phase / base);
    std::printf("    commit and fill alone                        %8.0f MiB/s  ratio %.2f\n", work, work / base);
    std::printf("    redraws of the progress line                 %8.0f  (%.0f a second), %.0f us each\n",
                bench::Median(f.redraws), bench::Median(f.redraws) / phaseSeconds, bench::Median(f.drawPerRedraw));
}

}  // namespace

int main() {
    bench::EnsureConsole();
    ShowWindow(GetConsoleWindow(), SW_HIDE);  // as zel2 starts the tool
    HANDLE console = CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_EXISTING, 0, nullptr);

    zelram::SystemMemory memory;
    const auto megabytes = static_cast<std::int32_t>(zelram::MegabytesOf(memory.TotalPhys()));
    const int blocks = megabytes > zelram::kMaxBlocks ? zelram::kMaxBlocks : megabytes;
    if (blocks == 0) {
        std::printf("purge fill: no whole megabyte of physical memory\n");
        return 0;
    }

    constexpr int kRuns = 11;
    std::vector<double> baseline;
    PhaseFigures paced, everyBlock;
    for (int run = 0; run < kRuns; ++run) {
        baseline.push_back(blocks / BaselineSeconds(blocks));
        MeasurePurge(console, megabytes, blocks, false, paced);
        MeasurePurge(console, megabytes, blocks, true, everyBlock);
    }

    const double base = bench::Median(baseline);
    std::printf("purge commit phase, %d blocks of 1 MiB, progress line on a hidden console (median of %d runs)\n",
                blocks, kRuns);
    std::printf("  %-46s %8.0f MiB/s\n", "memset of fresh committed blocks (baseline)", base);
    Print("commit phase, paced progress line (the tool)", paced, base, blocks / bench::Median(paced.phase));
    Print("commit phase, a redraw for every block", everyBlock, base, blocks / bench::Median(everyBlock.phase));
    CloseHandle(console);
    return 0;
}
