#include "metrics/cpu_usage_nt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace metrics {
namespace {

constexpr LONG kInfoLengthMismatch = static_cast<LONG>(0xC0000004L);

// A machine whose counters the test sets; any class can be made to fail. The
// two fixed records must be asked with their exact sizes (as Windows wants);
// the performance record has the length of the release the fake plays, is
// refused to a shorter buffer, and is written at the start of a longer one.
class FakeSystem : public SystemInformation {
public:
    unsigned processors = 1;
    std::int64_t idle = 0;
    std::int64_t now = 0;
    ULONG performanceLength = sizeof(SYSTEM_PERFORMANCE_INFORMATION);
    std::vector<ULONG> failing;
    std::vector<ULONG> asked;

    struct Call {
        ULONG infoClass;
        ULONG size;
        bool withReturnLength;
        std::uintptr_t address;
    };
    std::vector<Call> calls;

    LONG Query(ULONG infoClass, void* buffer, ULONG size, ULONG* returnLength) override {
        asked.push_back(infoClass);
        calls.push_back({infoClass, size, returnLength != nullptr, reinterpret_cast<std::uintptr_t>(buffer)});
        for (ULONG f : failing)
            if (f == infoClass) return kInfoLengthMismatch;
        auto answer = [&](ULONG length) {
            if (returnLength) *returnLength = length;
        };
        if (infoClass == kSystemBasicInformation && size == sizeof(SYSTEM_BASIC_INFORMATION)) {
            static_cast<SYSTEM_BASIC_INFORMATION*>(buffer)->NumberOfProcessors = static_cast<CCHAR>(processors);
            answer(size);
        } else if (infoClass == kSystemTimeOfDayInformation && size == sizeof(SYSTEM_TIMEOFDAY_INFORMATION)) {
            static_cast<SYSTEM_TIMEOFDAY_INFORMATION*>(buffer)->CurrentTime.QuadPart = now;
            answer(size);
        } else if (infoClass == kSystemPerformanceInformation && size >= performanceLength) {
            // The idle time first, as much of it as the record holds; the rest of the record not zero.
            auto* bytes = static_cast<unsigned char*>(buffer);
            std::memcpy(bytes, &idle, std::min<size_t>(sizeof idle, performanceLength));
            if (performanceLength > sizeof idle) std::memset(bytes + sizeof idle, 0xAB, performanceLength - sizeof idle);
            answer(performanceLength);
        } else {
            answer(infoClass == kSystemPerformanceInformation ? performanceLength : 0);
            return kInfoLengthMismatch;
        }
        return 0;
    }
};

TEST(CpuLoadArithmeticTest, WorkedValues) {
    const struct {
        std::int64_t idle, time;
        unsigned processors;
        std::int32_t load;
    } cases[] = {
        {87654, 100000, 1, 12},   // share 0.87654 stored as 0.8765: 12.85
        {150000, 100000, 2, 25},  // share 1.5 on two: 25.5
        {0, 100000, 1, 100},      // share 0
        {0, 100000, 4, 100},
        {100000, 100000, 1, 0},   // share n
        {400000, 100000, 4, 0},
        {75000, 100000, 1, 25},   // three quarters idle
        {150000, 100000, 2, 25},  // two processors idle for three quarters of the interval
        {5, 100000, 1, 100},      // 0.00005 is stored as 0.0000 (tie to even)
        {15, 100000, 1, 100},     // 0.00015 is stored as 0.0002: 100.48
    };
    for (const auto& c : cases)
        EXPECT_EQ(clsCPUUsageNT::LoadFrom(c.idle, c.time, c.processors), c.load)
            << c.idle << "/" << c.time << " on " << c.processors;
}

TEST(CpuLoadArithmeticTest, LoadStaysWithinZeroToHundred) {
    // The idle counter ran ahead of the clock: would be -1 or less unclamped.
    EXPECT_EQ(clsCPUUsageNT::LoadFrom(120000, 100000, 1), 0);
    // The clock went backwards.
    EXPECT_EQ(clsCPUUsageNT::LoadFrom(10, -100000, 1), 100);
    // A processor count of 0 counts as one.
    EXPECT_EQ(clsCPUUsageNT::LoadFrom(50000, 100000, 0), 50);
}

struct NtSamplerTest : ::testing::Test {
    FakeSystem system;
    clsCPUUsageNT sampler{system};
};

TEST_F(NtSamplerTest, MeasuresFromInitializeThenFromEachQuery) {
    system.now = 1'000'000;
    system.idle = 500'000;
    sampler.Initialize();
    system.now += 100'000;
    system.idle += 25'000;
    EXPECT_EQ(sampler.Query(), 75);
    system.now += 100'000;
    system.idle += 100'000;
    EXPECT_EQ(sampler.Query(), 0);
}

// Runs of samples at ordinary loads: every answer measures from the sample just
// before it, both its idle time and its clock. Loads and interval lengths vary,
// so a sampler that kept an older reading of either counter answers wrongly.
TEST(NtSamplerRunTest, EachQueryMeasuresFromTheQueryBefore) {
    struct Step {
        std::int64_t interval, idle;  // added to the clock and to the idle counter, 100 ns units
        std::int32_t load;
    };
    const struct {
        const char* what;
        unsigned processors;
        std::vector<Step> steps;
    } runs[] = {
        {"changing load, one processor",
         1,
         {{100'000, 10'000, 90}, {50'000, 5'000, 90}, {150'000, 60'000, 60}, {20'000, 18'000, 10},
          {400'000, 100'000, 75}}},
        {"steady load, two processors, intervals of different lengths",
         2,
         {{100'000, 120'000, 40}, {300'000, 360'000, 40}, {50'000, 60'000, 40}, {250'000, 300'000, 40}}},
    };
    for (const auto& run : runs) {
        FakeSystem system;
        system.processors = run.processors;
        system.now = 133'000'000'000'000'000;  // the clock since 1601
        system.idle = 36'000'000'000;          // an hour of idle time since boot
        clsCPUUsageNT sampler(system);
        sampler.Initialize();
        for (size_t i = 0; i < run.steps.size(); ++i) {
            system.now += run.steps[i].interval;
            system.idle += run.steps[i].idle;
            EXPECT_EQ(sampler.Query(), run.steps[i].load) << run.what << ", sample " << i + 1;
        }
    }
}

TEST_F(NtSamplerTest, QueriesProcessorsThenTimeThenIdleTime) {
    sampler.Initialize();
    EXPECT_EQ(system.asked, (std::vector<ULONG>{3, 2}));
    system.asked.clear();
    system.now = 10;
    sampler.Query();
    EXPECT_EQ(system.asked, (std::vector<ULONG>{0, 3, 2}));
}

TEST_F(NtSamplerTest, QueryAfterFailedInitializeMeasuresFromTheOriginsAndGivesHundred) {
    system.failing = {kSystemTimeOfDayInformation};
    sampler.Initialize();
    system.failing.clear();
    system.now = 133'000'000'000'000'000;  // the clock since 1601
    system.idle = 36'000'000'000;          // an hour of idle time since boot
    EXPECT_EQ(sampler.Query(), 100);
}

TEST_F(NtSamplerTest, FailedQueryGivesMinusOneAndKeepsTheOlderSample) {
    for (ULONG failing : {kSystemBasicInformation, kSystemTimeOfDayInformation, kSystemPerformanceInformation}) {
        FakeSystem fresh;
        clsCPUUsageNT s(fresh);
        fresh.now = 1'000'000;
        s.Initialize();
        fresh.now += 100'000;
        fresh.idle += 100'000;  // fully idle over the first interval
        fresh.failing = {failing};
        EXPECT_EQ(s.Query(), -1) << failing;
        fresh.failing.clear();
        fresh.now += 100'000;  // fully busy over the second
        // Measured over both intervals from the sample of Initialize: half idle.
        EXPECT_EQ(s.Query(), 50) << failing;
    }
}

TEST_F(NtSamplerTest, SameClockValueGivesThePreviousResult) {
    system.now = 1'000'000;
    sampler.Initialize();
    system.now += 100'000;
    system.idle += 60'000;
    EXPECT_EQ(sampler.Query(), 40);
    system.idle += 10;
    EXPECT_EQ(sampler.Query(), 40);
}

// ---- The performance record, whose length depends on the Windows release ----

TEST_F(NtSamplerTest, AsksThePerformanceRecordWithALargeAlignedBufferAndAReturnLength) {
    system.now = 10;
    sampler.Initialize();
    sampler.Query();
    ASSERT_EQ(system.calls.size(), 5u);
    for (const auto& call : system.calls) {
        if (call.infoClass == kSystemPerformanceInformation) {
            EXPECT_EQ(call.size, 1024u) << "larger than the record of any release";
            EXPECT_TRUE(call.withReturnLength);
            EXPECT_EQ(call.address % 8, 0u) << "the idle time is a LARGE_INTEGER";
        } else {
            // The fixed records as before: their own sizes, no return length.
            EXPECT_EQ(call.size, call.infoClass == kSystemBasicInformation ? sizeof(SYSTEM_BASIC_INFORMATION)
                                                                           : sizeof(SYSTEM_TIMEOFDAY_INFORMATION))
                << call.infoClass;
            EXPECT_FALSE(call.withReturnLength) << call.infoClass;
        }
    }
}

TEST(NtSamplerRecordTest, RecordsOfOtherReleasesWork) {
    // MinGW's 312 bytes, the 64-bit record of later releases, a record just
    // holding the idle time, and one filling the whole buffer.
    for (ULONG length : {312ul, 344ul, 0x180ul, 8ul, 1000ul, 1024ul}) {
        FakeSystem system;
        system.performanceLength = length;
        clsCPUUsageNT sampler(system);
        system.now = 1'000'000;
        system.idle = 500'000;
        sampler.Initialize();
        system.now += 100'000;
        system.idle += 25'000;
        EXPECT_EQ(sampler.Query(), 75) << length << " bytes";
        system.now += 100'000;
        system.idle += 100'000;
        EXPECT_EQ(sampler.Query(), 0) << length << " bytes";
    }
}

TEST(NtSamplerRecordTest, AnswerShorterThanTheIdleTimeIsAFailedQuery) {
    for (ULONG length : {0ul, 4ul, 7ul}) {
        FakeSystem system;
        clsCPUUsageNT sampler(system);
        system.now = 1'000'000;
        sampler.Initialize();
        system.now += 100'000;
        system.idle += 100'000;  // fully idle over the first interval
        system.performanceLength = length;
        EXPECT_EQ(sampler.Query(), -1) << length << " bytes";
        system.performanceLength = sizeof(SYSTEM_PERFORMANCE_INFORMATION);
        system.now += 100'000;  // fully busy over the second
        // The short answer left the sample of Initialize in place: half idle over both.
        EXPECT_EQ(sampler.Query(), 50) << length << " bytes";
    }
}

TEST(NtSamplerRecordTest, AnswerShorterThanTheIdleTimeAtInitializeKeepsTheZeroOrigins) {
    FakeSystem system;
    clsCPUUsageNT sampler(system);
    system.now = 133'000'000'000'000'000;  // the clock since 1601
    system.idle = 36'000'000'000;          // an hour of idle time since boot
    system.performanceLength = 4;
    sampler.Initialize();
    system.performanceLength = 344;
    system.now += 10'000'000;
    system.idle += 10'000'000;  // a fully idle second: measured from the origins instead
    EXPECT_EQ(sampler.Query(), 100);
}

TEST(NtSamplerRecordTest, RecordLongerThanTheBufferIsAFailedQuery) {
    FakeSystem system;
    clsCPUUsageNT sampler(system);
    system.now = 1'000'000;
    sampler.Initialize();
    system.performanceLength = 2048;
    system.now += 100'000;
    EXPECT_EQ(sampler.Query(), -1);
}

TEST(NtSamplerRealTest, PerformanceRecordOfThisSystemFitsTheBufferAndHoldsTheIdleTime) {
    NtdllSystemInformation& system = NtdllSystemInformation::Instance();
    alignas(16) unsigned char buffer[kPerformanceBufferBytes] = {};
    ULONG returned = 0;
    ASSERT_EQ(system.Query(kSystemPerformanceInformation, buffer, sizeof buffer, &returned), 0);
    EXPECT_GE(returned, 8u);
    EXPECT_LE(returned, sizeof buffer);
    std::int64_t idle = 0;
    std::memcpy(&idle, buffer, sizeof idle);
    EXPECT_GE(idle, 0);
    RecordProperty("PerformanceRecordBytes", static_cast<int>(returned));
    std::printf("performance record of this system: %lu bytes\n", returned);
}

TEST(NtSamplerRealTest, ReadsTheMachinesCountersTwice) {
    clsCPUUsageNT sampler;
    sampler.Initialize();
    const std::int32_t first = sampler.Query();
    Sleep(100);
    const std::int32_t second = sampler.Query();
    EXPECT_NE(first, -1) << "every query succeeded";
    EXPECT_NE(second, -1) << "every query succeeded";
    EXPECT_GE(first, 0);
    EXPECT_LE(first, 100);
    EXPECT_GE(second, 0);
    EXPECT_LE(second, 100);
}

}  // namespace
}  // namespace metrics
