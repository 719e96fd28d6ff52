// The purge's commit-and-fill phase against a plain memset of as many freshly
// committed 1 MiB blocks, on this machine's block count.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "bench_util.h"
#include "console_screen.h"
#include "machine.h"
#include "purge_ram.h"

namespace {

using bench::NowSeconds;
using zelram::kBlockBytes;

// Notes when the commit phase starts and ends (first commit, first release).
class PhaseClock final : public zelram::BlockAllocator {
public:
    void* Commit() override {
        if (commitStart == 0) commitStart = NowSeconds();
        return real_.Commit();
    }
    void Release(void* block) override {
        if (commitEnd == 0) commitEnd = NowSeconds();
        real_.Release(block);
    }
    double commitStart = 0, commitEnd = 0;

private:
    zelram::VirtualBlockAllocator real_;
};

// Forwards to the console and adds up the time spent drawing.
class TimedScreen final : public zelram::Screen {
public:
    explicit TimedScreen(zelram::Screen& inner) : inner_(inner) {}
    void ClrScr() override { Timed([&] { inner_.ClrScr(); }); }
    void ClrEol() override { Timed([&] { inner_.ClrEol(); }); }
    void GotoXY(int c, int r) override { Timed([&] { inner_.GotoXY(c, r); }); }
    void TextColor(int colour) override { Timed([&] { inner_.TextColor(colour); }); }
    void Write(std::string_view text) override { Timed([&] { inner_.Write(text); }); }
    void Write(std::int64_t n) override { Timed([&] { inner_.Write(n); }); }
    void WriteLn(std::string_view text) override { Timed([&] { inner_.WriteLn(text); }); }
    void Flush() override { Timed([&] { inner_.Flush(); }); }
    double drawing = 0;

private:
    template <class F>
    void Timed(F f) {
        const double t = NowSeconds();
        f();
        drawing += NowSeconds() - t;
    }
    zelram::Screen& inner_;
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

}  // namespace

int main() {
    bench::EnsureConsole();
    ShowWindow(GetConsoleWindow(), SW_HIDE);  // as zel2 starts the tool
    HANDLE console = CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_EXISTING, 0, nullptr);

    zelram::SystemMemory memory;
    const auto megabytes = static_cast<std::int32_t>(zelram::MegabytesOf(memory.TotalPhys()));
    const int blocks = megabytes > zelram::kMaxBlocks ? zelram::kMaxBlocks : megabytes;
    const double mib = blocks;

    constexpr int kRuns = 5;
    std::vector<double> baseline, phase, work, drawPerBlock;
    for (int run = 0; run < kRuns; ++run) {
        baseline.push_back(mib / BaselineSeconds(blocks));

        zelram::ConsoleScreen console_screen(console);
        TimedScreen screen(console_screen);
        PhaseClock clock;
        zelram::PurgeRam(megabytes, screen, clock);
        // Drawing of the commit phase only: the release phase draws as much.
        const double phaseSeconds = clock.commitEnd - clock.commitStart;
        const double drawingSeconds = screen.drawing / 2;
        phase.push_back(mib / phaseSeconds);
        work.push_back(mib / (phaseSeconds - drawingSeconds));
        drawPerBlock.push_back(drawingSeconds / blocks * 1e6);
    }

    const double base = bench::Median(baseline);
    std::printf("purge fill, %d blocks of 1 MiB (median of %d runs)\n", blocks, kRuns);
    std::printf("  memset of fresh committed blocks (baseline)   %8.0f MiB/s\n", base);
    std::printf("  commit-and-fill, commit and fill alone        %8.0f MiB/s  ratio %.2f\n",
                bench::Median(work), bench::Median(work) / base);
    std::printf("  commit-and-fill phase with its progress line  %8.0f MiB/s  ratio %.2f\n",
                bench::Median(phase), bench::Median(phase) / base);
    std::printf("  progress line drawing on the hidden console   %8.0f us per block\n", bench::Median(drawPerBlock));
    CloseHandle(console);
    return 0;
}
