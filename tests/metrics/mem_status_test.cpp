/*
 * Checks ReadMemoryStatus against a made-up machine and a display that records every call: each
 * caption to the byte, the gauges' call order, halves rounded to even in megabytes and
 * percentages, zero totals and totals past 4 GiB. The fixture's pieces share state: Machine sets
 * what FixedMemory hands out, Read runs the readout into status and figures, and Caption looks up
 * the last text a label was given. The last two tests check SystemMemorySource against
 * GlobalMemoryStatusEx on the real machine.
 */
#include "metrics/mem_status.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace metrics {
namespace {

// The type is 64-bit, so products such as 16384 * MiB do not overflow 32 bits; Machine scales
// fractional MiB by it, so 511.5 MiB is 536346624 bytes.
constexpr std::int64_t MiB = 1024 * 1024;

class FixedMemory : public MemorySource {
public:
    MemoryStatus machine;
    void Read(MemoryStatus& status) override {
        // The caller's dwLength is kept across the copy, so a readout that sets the length before
        // reading still sees its own value afterwards.
        const std::uint32_t length = status.dwLength;
        status = machine;
        status.dwLength = length;
    }
};

// Records every call, in order, as text.
class RecordingDisplay : public MemoryDisplay {
public:
    std::vector<std::string> calls;
    // Only the last caption per label is kept here, while calls keeps them all in order.
    std::map<MemoryLabel, std::string> captions;
    void SetGaugeMin(MemoryGauge g, std::int64_t v) override { calls.push_back(Name(g) + ".Min=" + std::to_string(v)); }
    void SetGaugeMax(MemoryGauge g, std::int64_t v) override { calls.push_back(Name(g) + ".Max=" + std::to_string(v)); }
    void SetGaugeValue(MemoryGauge g, std::int64_t v) override {
        calls.push_back(Name(g) + ".Value=" + std::to_string(v));
    }
    void SetCaption(MemoryLabel l, const std::string& c) override {
        captions[l] = c;
        calls.push_back("caption " + std::to_string(static_cast<int>(l)));
    }
    // Every gauge other than PB2 is named "PB3".
    static std::string Name(MemoryGauge g) { return g == MemoryGauge::PB2 ? "PB2" : "PB3"; }
};

struct MemoryStatusTest : ::testing::Test {
    FixedMemory memory;
    RecordingDisplay display;
    MemoryStatus status;
    MemoryFigures figures;

    // Fractions of a byte are truncated, and only these four fields are set; the rest of the
    // machine's record stays as it was.
    void Machine(double totalPhysMiB, double availPhysMiB, double totalPageMiB, double availPageMiB) {
        memory.machine.dwTotalPhys = static_cast<std::int64_t>(totalPhysMiB * MiB);
        memory.machine.dwAvailPhys = static_cast<std::int64_t>(availPhysMiB * MiB);
        memory.machine.dwTotalPageFile = static_cast<std::int64_t>(totalPageMiB * MiB);
        memory.machine.dwAvailPageFile = static_cast<std::int64_t>(availPageMiB * MiB);
    }
    void Read() { ReadMemoryStatus(display, memory, status, figures); }
    // at() throws when the label was never given a caption.
    std::string Caption(MemoryLabel l) { return display.captions.at(l); }
};

TEST_F(MemoryStatusTest, WorkedExampleGivesEveryCaptionByteForByte) {
    Machine(511.5, 192, 1248, 960);
    Read();
    EXPECT_EQ(figures.MemTotalMB, 1760);  // 1759.5 goes to the even neighbour
    EXPECT_EQ(figures.MemFreeMB, 1152);
    EXPECT_EQ(figures.MemFreePct, 65);
    EXPECT_EQ(Caption(MemoryLabel::LabMEMt), "Memory Tot.: 1760 MB");
    EXPECT_EQ(Caption(MemoryLabel::LabMEMf), "Mem.Free: 1152 MB   65 %");
    EXPECT_EQ(Caption(MemoryLabel::LabRAMt), "Tot. 512 MB");
    // 511.5 - 192 = 319.5 MiB used ties to 320, and 319.5 / 511.5 is 62.46 %, shown as 62; swap is
    // 288 of 1248 MiB, 23.08 %, shown as 23.
    EXPECT_EQ(Caption(MemoryLabel::LabRAM), "RAM used: 320 MB           62 %");
    EXPECT_EQ(Caption(MemoryLabel::LabRAMf), "RAM Free: 192 MB");
    EXPECT_EQ(Caption(MemoryLabel::LabSWAPt), "Tot. 1248 MB");
    EXPECT_EQ(Caption(MemoryLabel::LabSWAP), "Swap used: 288 MB         23 %");
    EXPECT_EQ(Caption(MemoryLabel::LabSWAPf), "Swap Free: 960 MB");
}

TEST_F(MemoryStatusTest, GaugesGetMinMaxValueInThatOrderBeforeTheCaptions) {
    Machine(511.5, 192, 1248, 960);
    Read();
    // The gauges get bytes, not megabytes: PB3's value is the page file's total minus its
    // available, 1248 - 960 = 288 MiB.
    const std::vector<std::string> expected = {
        "PB2.Min=0", "PB2.Max=" + std::to_string(memory.machine.dwTotalPhys),
        "PB2.Value=" + std::to_string(memory.machine.dwTotalPhys - memory.machine.dwAvailPhys),
        "PB3.Min=0", "PB3.Max=" + std::to_string(1248 * MiB), "PB3.Value=" + std::to_string(288 * MiB),
        "caption 0", "caption 1", "caption 2", "caption 3", "caption 4", "caption 5", "caption 6", "caption 7"};
    EXPECT_EQ(display.calls, expected);
}

TEST_F(MemoryStatusTest, RecordHoldsTheSampleTheLabelsShow) {
    Machine(511.5, 192, 1248, 960);
    Read();
    EXPECT_EQ(status.dwTotalPhys, memory.machine.dwTotalPhys);
    EXPECT_EQ(status.dwAvailPhys, 192 * MiB);
    const auto first = display.captions;
    // A second read of the same machine must give the same captions, so the readout keeps no state
    // that shifts them.
    Read();
    EXPECT_EQ(display.captions, first);
}

TEST(FormatMBTest, RoundsHalvesToEven) {
    const struct {
        double mib;
        const char* text;
    } cases[] = {{1.5, "2"}, {2.5, "2"}, {3.5, "4"}, {511.5, "512"}, {0, "0"}, {-2.5, "-2"}, {-3.5, "-4"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatMB(static_cast<std::int64_t>(c.mib * MiB)), c.text) << c.mib;
}

TEST_F(MemoryStatusTest, UsedAmountsAndPercentagesTieToEven) {
    // 2.5 MiB used of 202 (U = 1.2376...) and 3.5 MiB used of a page file of 7.
    Machine(202, 199.5, 7, 3.5);
    Read();
    // 2.5 MiB ties down to 2 and 1.2376 % rounds to 1; 3.5 MiB ties up to 4, and 3.5 of 7 is
    // exactly 50 %.
    EXPECT_EQ(Caption(MemoryLabel::LabRAM), "RAM used: 2 MB           1 %");
    EXPECT_EQ(Caption(MemoryLabel::LabSWAP), "Swap used: 4 MB         50 %");
    // 50.5 % and 51.5 % of 200 MiB: 101 and 103 MiB used.
    Machine(200, 99, 200, 97);
    Read();
    // 50.5 % ties down to the even 50, while 51.5 % ties up to 52.
    EXPECT_EQ(Caption(MemoryLabel::LabRAM), "RAM used: 101 MB           50 %");
    EXPECT_EQ(Caption(MemoryLabel::LabSWAP), "Swap used: 103 MB         52 %");
}

// Every percentage has a zero total below it here, and each one must come out as 0 %.
TEST_F(MemoryStatusTest, ZeroTotalsShowZeroPercent) {
    Machine(0, 0, 0, 0);
    Read();
    EXPECT_EQ(Caption(MemoryLabel::LabRAM), "RAM used: 0 MB           0 %");
    EXPECT_EQ(Caption(MemoryLabel::LabSWAP), "Swap used: 0 MB         0 %");
    EXPECT_EQ(Caption(MemoryLabel::LabMEMf), "Mem.Free: 0 MB   0 %");
    // No page file at all on a machine with memory.
    Machine(1024, 256, 0, 0);
    Read();
    EXPECT_EQ(Caption(MemoryLabel::LabSWAP), "Swap used: 0 MB         0 %");
    EXPECT_EQ(Caption(MemoryLabel::LabRAM), "RAM used: 768 MB           75 %");
    // The free share is 256 of 1024 MiB, so with no page file the total memory counts the RAM
    // alone.
    EXPECT_EQ(Caption(MemoryLabel::LabMEMf), "Mem.Free: 256 MB   25 %");
}

// 16 GiB and the 40960 MiB sum are past 32 bits; the gauge's maximum must reach the display as the
// exact byte count.
TEST_F(MemoryStatusTest, FiguresPastFourGibibytesStayExact) {
    Machine(16384, 4096, 24576, 8192);
    Read();
    EXPECT_EQ(Caption(MemoryLabel::LabRAMt), "Tot. 16384 MB");
    EXPECT_EQ(Caption(MemoryLabel::LabRAM), "RAM used: 12288 MB           75 %");
    EXPECT_EQ(Caption(MemoryLabel::LabMEMt), "Memory Tot.: 40960 MB");
    EXPECT_EQ(display.calls[1], "PB2.Max=" + std::to_string(16384 * MiB));
}

TEST(SystemMemoryTest, RealReadingIsConsistent) {
    SystemMemorySource system;
    MemoryStatus s;
    system.Read(s);
    EXPECT_GT(s.dwTotalPhys, 0);
    // The real machine only bounds the figures; their exact values are checked against the system
    // in the next test.
    EXPECT_LE(s.dwAvailPhys, s.dwTotalPhys);
}

MEMORYSTATUSEX SystemStatus() {
    MEMORYSTATUSEX ex{};
    // GlobalMemoryStatusEx needs dwLength set to the record's size before the call.
    ex.dwLength = sizeof ex;
    GlobalMemoryStatusEx(&ex);
    return ex;
}

// Each field comes from its own member of the system's record: some memory is
// always in use, so every pair has room left below its total, and the reading
// equals what the system reports directly.
TEST(SystemMemoryTest, EveryFieldIsTheSystemsOwn) {
    SystemMemorySource system;
    MemoryStatus s;
    // The figures move as memory is used: a reading between two equal direct
    // ones is of the same moment (Wine keeps them for about a second anyway).
    MEMORYSTATUSEX direct{};
    bool steady = false;
    // Up to ten tries for two direct readings around the source's read that are equal byte for
    // byte; the memcmp compares whole records, and both are zero-initialised with the same length.
    for (int attempt = 0; attempt < 10 && !steady; ++attempt) {
        const MEMORYSTATUSEX before = SystemStatus();
        system.Read(s);
        direct = SystemStatus();
        steady = std::memcmp(&before, &direct, sizeof direct) == 0;
    }
    ASSERT_TRUE(steady) << "the system's memory status never held still";

    const struct {
        const char* what;
        std::int64_t avail, total;
        // The system's unsigned DWORDLONG fields are compared with the source's signed ones
        // through a cast.
        DWORDLONG systemAvail, systemTotal;
    } pairs[] = {
        {"physical memory", s.dwAvailPhys, s.dwTotalPhys, direct.ullAvailPhys, direct.ullTotalPhys},
        {"page file", s.dwAvailPageFile, s.dwTotalPageFile, direct.ullAvailPageFile, direct.ullTotalPageFile},
        {"address space", s.dwAvailVirtual, s.dwTotalVirtual, direct.ullAvailVirtual, direct.ullTotalVirtual},
    };
    for (const auto& p : pairs) {
        EXPECT_GT(p.total, 0) << p.what;
        EXPECT_GT(p.avail, 0) << p.what;
        // Strictly less, because some memory is always in use.
        EXPECT_LT(p.avail, p.total) << p.what;
        EXPECT_EQ(p.total, static_cast<std::int64_t>(p.systemTotal)) << p.what;
        EXPECT_EQ(p.avail, static_cast<std::int64_t>(p.systemAvail)) << p.what;
    }
    EXPECT_EQ(s.dwMemoryLoad, direct.dwMemoryLoad);
}

}  // namespace
}  // namespace metrics
