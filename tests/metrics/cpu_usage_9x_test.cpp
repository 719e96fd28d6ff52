/*
 * Tests clsCPUUsage, the 9x sampler, against FakeStats, which plays the registry's dynamic
 * statistics and logs every Open, Read and Close to a journal while counting the keys still open.
 * Initialize opens PerfStats\StartStat, reads KERNEL\CPUUsage once, closes it, then holds
 * PerfStats\StatData open for reading. Query reads the counter through that held key. Terminate
 * closes it and does the same open, read and close on PerfStats\StopStat. The tests pin this call
 * order, which byte of the counter becomes the load, what a failed read or a failed start gives,
 * and that the destructor closes the key.
 */
#include "metrics/cpu_usage_9x.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace metrics {
namespace {

// The dynamic statistics of a 9x machine; every call is written to a journal.
class FakeStats : public PerfStatsRegistry {
public:
    // Each successful Read copies its four bytes into the caller's buffer in host byte order.
    std::uint32_t counter = 0;
    bool readFails = false;
    std::vector<std::string> failingOpens;
    std::vector<std::string> journal;
    // Rises on each successful Open and falls on each Close, so 0 at the end means every opened
    // key was closed.
    int openKeys = 0;

    bool Open(const char* subKey, REGSAM access, HKEY& key) override {
        journal.push_back(std::string("open ") + subKey + (access == KEY_READ ? " read" : " all"));
        for (const auto& f : failingOpens)
            if (f == subKey) return false;
        // 0x100 plus the journal length gives each open a distinct non-null handle, which the fake
        // never dereferences.
        key = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x100 + journal.size()));
        ++openKeys;
        return true;
    }
    bool Read(HKEY, const char* valueName, BYTE* data, DWORD& size) override {
        // The size is logged as the sampler passed it in, so "4" in the journal shows the buffer
        // size it offers.
        journal.push_back(std::string("read ") + valueName + " " + std::to_string(size));
        if (readFails) return false;
        std::memcpy(data, &counter, 4);
        size = 4;
        return true;
    }
    void Close(HKEY) override {
        journal.push_back("close");
        --openKeys;
    }
};

struct Sampler9xTest : ::testing::Test {
    FakeStats stats;
};

TEST_F(Sampler9xTest, StartsTheCounterAndKeepsTheDataKeyOpenUntilTerminate) {
    clsCPUUsage sampler(stats);
    sampler.Initialize();
    EXPECT_EQ(stats.journal, (std::vector<std::string>{"open PerfStats\\StartStat all", "read KERNEL\\CPUUsage 4",
                                                       "close", "open PerfStats\\StatData read"}));
    EXPECT_EQ(stats.openKeys, 1);
    stats.journal.clear();
    sampler.Terminate();
    EXPECT_EQ(stats.journal, (std::vector<std::string>{"close", "open PerfStats\\StopStat all",
                                                       "read KERNEL\\CPUUsage 4", "close"}));
    EXPECT_EQ(stats.openKeys, 0);
}

TEST_F(Sampler9xTest, OnlyTheFirstByteOfTheCounterCounts) {
    clsCPUUsage sampler(stats);
    sampler.Initialize();
    const struct {
        std::uint32_t counter;
        std::int32_t load;
    } cases[] = {{356, 100}, {37, 37}, {0, 0}, {255, 255}, {0x12345600, 0}};
    for (const auto& c : cases) {
        stats.counter = c.counter;
        EXPECT_EQ(sampler.Query(), c.load) << c.counter;
    }
}

// A read that fails before any success gives 0. After 42 has been read, a failed read gives 42
// again even though the counter now holds 7.
TEST_F(Sampler9xTest, FailedReadRepeatsTheLastValueOrZero) {
    clsCPUUsage sampler(stats);
    sampler.Initialize();
    stats.readFails = true;
    EXPECT_EQ(sampler.Query(), 0);
    stats.readFails = false;
    stats.counter = 42;
    EXPECT_EQ(sampler.Query(), 42);
    stats.readFails = true;
    stats.counter = 7;
    EXPECT_EQ(sampler.Query(), 42);
}

// When StartStat cannot be opened, nothing else is opened and Query gives 0. Terminate, with
// StopStat failing too, still leaves no key open.
TEST_F(Sampler9xTest, FailedStartOpensNothingAndNeverFails) {
    stats.failingOpens = {"PerfStats\\StartStat"};
    clsCPUUsage sampler(stats);
    sampler.Initialize();
    EXPECT_EQ(stats.journal, (std::vector<std::string>{"open PerfStats\\StartStat all"}));
    stats.counter = 90;
    EXPECT_EQ(sampler.Query(), 0);
    stats.failingOpens = {"PerfStats\\StopStat"};
    sampler.Terminate();
    EXPECT_EQ(stats.openKeys, 0);
}

// The destructor alone, with no Terminate, must close the StatData key that Initialize left open.
TEST_F(Sampler9xTest, DroppingTheSamplerClosesItsKey) {
    {
        clsCPUUsage sampler(stats);
        sampler.Initialize();
    }
    EXPECT_EQ(stats.openKeys, 0);
}

}  // namespace
}  // namespace metrics
