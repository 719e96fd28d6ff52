// A running form timer whose interval changes: the new period is in force from
// the change on, counted in real WM_TIMER messages of a real message loop.
// The waits are generous and the checks one-sided, so that a loaded machine,
// which only delays ticks, cannot make them fail.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "tests/win32/platform_loop.h"
#include "win32/timer.h"

namespace {

using testsupport::CountingWindow;
using testsupport::PumpFor;
using testsupport::PumpUntil;

constexpr UINT_PTR kId = 7;
constexpr UINT kLong = 60000, kShort = 50;

TEST(RunningTimer, AShortIntervalSetWhileALongOneRunsTicksAtOnce) {
    CountingWindow window;
    ASSERT_NE(window.hwnd(), nullptr);
    win32::Timer timer(kId, kLong);
    timer.Attach(window.hwnd());
    timer.SetEnabled(true);
    PumpFor(200);
    ASSERT_EQ(window.Ticks(kId), 0) << "a tick long before " << kLong << " ms";

    timer.SetInterval(kShort);
    // Three ticks of 50 ms in eight seconds; the old period would give none.
    EXPECT_TRUE(PumpUntil([&] { return window.Ticks(kId) >= 3; }, 8000))
        << "only " << window.Ticks(kId) << " ticks in 8 s after the interval went from " << kLong << " to "
        << kShort << " ms";
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), kShort);
}

// What is done to a timer ticking every 50 ms, and how it is to be afterwards.
struct Change {
    const char* what;
    void (*apply)(win32::Timer&);
    UINT interval;
    bool enabled;
};

const Change kSilencing[] = {
    {"interval set to 60000 ms", [](win32::Timer& t) { t.SetInterval(kLong); }, kLong, true},
    {"interval set to 0", [](win32::Timer& t) { t.SetInterval(0); }, 0, true},
    {"disabled", [](win32::Timer& t) { t.SetEnabled(false); }, kShort, false},
};

TEST(RunningTimer, ALongIntervalZeroOrDisablingStopsTheQuickTicksAtOnce) {
    for (const Change& change : kSilencing) {
        CountingWindow window;
        ASSERT_NE(window.hwnd(), nullptr);
        win32::Timer timer(kId, kShort);
        timer.Attach(window.hwnd());
        timer.SetEnabled(true);
        ASSERT_TRUE(PumpUntil([&] { return window.Ticks(kId) >= 2; }, 8000)) << change.what << ": never ran";

        change.apply(timer);
        window.ClearTicks();
        // One tick may already be on its way; the old period would give about thirty.
        PumpFor(1500);
        EXPECT_LE(window.Ticks(kId), 1) << change.what << ": still ticking";
        EXPECT_EQ(timer.Interval(), change.interval) << change.what;
        EXPECT_EQ(timer.Enabled(), change.enabled) << change.what;
    }
}

TEST(StoppedTimer, AnIntervalSetWhileStoppedStaysSilentAndIsTheOneUsedOnEnabling) {
    CountingWindow window;
    ASSERT_NE(window.hwnd(), nullptr);
    win32::Timer timer(kId, kLong);
    timer.Attach(window.hwnd());
    timer.SetInterval(kShort);
    PumpFor(600);
    EXPECT_EQ(window.Ticks(kId), 0) << "a timer never enabled ticked";

    timer.SetEnabled(true);
    EXPECT_TRUE(PumpUntil([&] { return window.Ticks(kId) >= 3; }, 8000))
        << "only " << window.Ticks(kId) << " ticks in 8 s at " << kShort << " ms";
}

}  // namespace
