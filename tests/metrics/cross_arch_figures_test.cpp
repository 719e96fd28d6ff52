// The 32-bit build reads the machine as the 64-bit one does: the same memory
// totals and captions, and the same processor counters. Structure sizes and
// offsets differ between the two (the system information records, the memory
// status record), so a field read at the wrong place shows here. The 64-bit
// build's probe reads just before and just after this process, so the figures
// that move must lie between its two readings.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>

#include "tests/metrics/figures_reading.h"
#include "win32/handle.h"

namespace {

using figures::Reading;

// The 64-bit probe's output, or empty when it cannot be run.
std::string RunPeerProbe() {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return {};
    win32::UniqueHandle reader(readEnd), writer(writeEnd);
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = writeEnd;
    si.hStdError = writeEnd;
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION pi{};
    std::string commandLine = "figures_probe.exe";
    if (!CreateProcessA(KORVANE_PEER_PROBE, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si,
                        &pi))
        return {};
    win32::UniqueHandle process(pi.hProcess), thread(pi.hThread);
    writer.Reset(nullptr);  // the probe's copy is the only writer now: its end ends the reading
    std::string output;
    char chunk[512];
    DWORD got = 0;
    while (ReadFile(readEnd, chunk, sizeof chunk, &got, nullptr) && got > 0) output.append(chunk, got);
    WaitForSingleObject(process.get(), 30000);
    return output;
}

template <class T>
void ExpectBetween(T value, T a, T b, T slack, const char* what) {
    EXPECT_GE(value, std::min(a, b) - slack) << what;
    EXPECT_LE(value, std::max(a, b) + slack) << what;
}

TEST(CrossArchitecture, ThirtyTwoBitCodeReadsTheSameMemoryAndProcessorFigures) {
    static_assert(sizeof(void*) == 4, "this test is the 32-bit build's");
    const std::string beforeText = RunPeerProbe();
    const Reading own = figures::Read();
    const std::string afterText = RunPeerProbe();
    ASSERT_FALSE(beforeText.empty()) << "cannot run the 64-bit probe " << KORVANE_PEER_PROBE;
    ASSERT_FALSE(afterText.empty());
    const Reading before = figures::Parse(beforeText), after = figures::Parse(afterText);

    // Totals do not move: equal to the byte, and so the captions made of them.
    EXPECT_GT(own.status.dwTotalPhys, 0);
    EXPECT_EQ(own.status.dwTotalPhys, before.status.dwTotalPhys);
    EXPECT_EQ(own.status.dwTotalPageFile, before.status.dwTotalPageFile);
    EXPECT_EQ(before.status.dwTotalPhys, after.status.dwTotalPhys);
    for (int label : {0 /* LabMEMt */, 2 /* LabRAMt */, 5 /* LabSWAPt */})
        EXPECT_EQ(own.captions[label], before.captions[label]) << "label " << label;
    EXPECT_EQ(own.captions[2].rfind("Tot. ", 0), 0u) << own.captions[2];

    // What moves lies between the two readings, give or take what the machine does meanwhile.
    constexpr std::int64_t kSlack = 256ll << 20;
    ExpectBetween(own.status.dwAvailPhys, before.status.dwAvailPhys, after.status.dwAvailPhys, kSlack, "AvailPhys");
    ExpectBetween(own.status.dwAvailPageFile, before.status.dwAvailPageFile, after.status.dwAvailPageFile, kSlack,
                  "AvailPageFile");
    ExpectBetween<std::int64_t>(own.status.dwMemoryLoad, before.status.dwMemoryLoad, after.status.dwMemoryLoad, 2,
                                "MemoryLoad");

    // The processor counters: the same count, and clocks read in order.
    ASSERT_TRUE(own.countersRead);
    ASSERT_TRUE(before.countersRead && after.countersRead);
    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    EXPECT_EQ(own.counters.processors, system.dwNumberOfProcessors);
    EXPECT_EQ(own.counters.processors, before.counters.processors);
    EXPECT_LE(before.counters.systemTime, own.counters.systemTime);
    EXPECT_LE(own.counters.systemTime, after.counters.systemTime);
    // The idle time is converted from the kernel's ticks; the two builds of the
    // system library may round the same ticks a unit apart.
    constexpr std::int64_t kRounding = 100;  // 10 microseconds
    EXPECT_LE(before.counters.idleTime, own.counters.idleTime + kRounding);
    EXPECT_LE(own.counters.idleTime, after.counters.idleTime + kRounding);
}

}  // namespace
