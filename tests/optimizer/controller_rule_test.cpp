// The automatic purge rule: when it fires, what it writes, and the busy
// period that holds it off.
#include <functional>
#include <string>

#include "tests/optimizer/controller_fixture.h"
#include "tests/optimizer/raise_event.h"

namespace optimizer::testing {
namespace {

// One row: the loads and slider thresholds in percent, whether automatic purging is on, whether a
// busy period runs, and whether a purge is expected.
struct RuleCase {
    const char* name;
    int ramLoad, cpuLoad;
    int ramThreshold, cpuThreshold;
    bool autoOn, busy;
    bool fires;
};

// Lets gtest print a case by its name.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class RuleEdges : public ControllerTest, public ::testing::WithParamInterface<RuleCase> {};

// The cases pin the rule. RAM must be strictly above its slider (60 at 60 stays, 61 fires), and
// CPU strictly below its slider (5 at 5 stays, 4 fires). RAM at 95 or more never fires (94 does).
// Automatic purging must be on and no busy period running.
TEST_P(RuleEdges, FiresOnlyStrictlyPastBothThresholdsBelowNinetyFive) {
    const RuleCase& c = GetParam();
    GiveSampler();
    window->Named<optimizer::Slider>("SliderRAM").SetValue(c.ramThreshold);
    window->Named<optimizer::Slider>("SliderCPU").SetValue(c.cpuThreshold);
    // A normal purge starts the tool once, so the launcher's starts measure firing.
    if (c.autoOn) SwitchAutoOn(7);  // normal purges: one program start each
    state().DefragBusy = c.busy;
    SetLoads(c.ramLoad, c.cpuLoad);
    Tick();
    // A firing rule both starts the tool once and writes one line.
    EXPECT_EQ(launcher.started.size(), c.fires ? 1u : 0u);
    EXPECT_EQ(Log().size(), c.fires ? 1u : 0u);
}

// Each instance is named after its case, so a failure reads as, for example, RamAtThreshold.
INSTANTIATE_TEST_SUITE_P(
    Loads, RuleEdges,
    ::testing::Values(RuleCase{"RamAtThreshold", 60, 3, 60, 5, true, false, false},
                      RuleCase{"RamOnePercentPast", 61, 3, 60, 5, true, false, true},
                      RuleCase{"CpuAtThreshold", 72, 5, 60, 5, true, false, false},
                      RuleCase{"CpuOnePercentBelow", 72, 4, 60, 5, true, false, true},
                      RuleCase{"HigherThresholds", 80, 29, 79, 30, true, false, true},
                      RuleCase{"HigherThresholdsMet", 79, 29, 79, 30, true, false, false},
                      RuleCase{"NinetyFourFires", 94, 0, 90, 50, true, false, true},
                      RuleCase{"NinetyFiveNever", 95, 0, 60, 50, true, false, false},
                      RuleCase{"FullNever", 100, 0, 60, 50, true, false, false},
                      RuleCase{"AutomaticPurgingOff", 80, 1, 60, 5, false, false, false},
                      RuleCase{"BusyPeriod", 80, 1, 60, 5, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// After firing, the pending flag is cleared, DefragBusy is set and TimerDefrag runs at 20000 ms. A
// tick with the same loads then starts nothing. Only once TimerDefrag fires, disabling itself and
// clearing busy, does the next tick start a second tool and write a second line.
TEST_F(ControllerTest, AutomaticNormalPurgeWritesOneLineAndStartsTheToolOnce) {
    GiveSampler();
    SwitchAutoOn(7);
    SetLoads(72, 3);
    Tick();
    ASSERT_EQ(Log(), (std::vector<std::string>{"14:03:07     Norm.-Defrag      Automatic      72%     3%"}));
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].path, "C:\\Program Files\\Korvane\\Data\\zelram.exe");
    EXPECT_EQ(launcher.started[0].show, SW_HIDE);
    EXPECT_FALSE(state().AutoNormalPending);
    EXPECT_TRUE(state().DefragBusy);
    EXPECT_TRUE(window->TimerDefrag.Enabled());
    EXPECT_EQ(window->TimerDefrag.Interval(), 20000u);
    // Held off until the busy period ends, then armed again (the tool has ended by then).
    Tick();
    EXPECT_EQ(launcher.started.size(), 1u);
    launcher.End(0);
    // Raising the timer event stands for the 20 s passing.
    Raise(*window, "TimerDefrag_Timer");
    EXPECT_FALSE(window->TimerDefrag.Enabled());
    EXPECT_FALSE(state().DefragBusy);
    Tick();
    EXPECT_EQ(launcher.started.size(), 2u);
    EXPECT_EQ(Log().size(), 2u);
}

// The tick before the click sets the loads the manual line shows, 40% and 12%. Automatic purging
// is off, so only the click starts the tool.
TEST_F(ControllerTest, ClickOnDefragWritesOneManualLine) {
    SetLoads(40, 12);
    GiveSampler();
    Tick();
    Raise(*window, "MyDefrag_Click");
    EXPECT_EQ(Log(), (std::vector<std::string>{"14:03:07     Norm.-Defrag        Manual        40%     12%"}));
    EXPECT_EQ(launcher.started.size(), 1u);
}

// SwitchAutoOn(6) selects the fast purge. The log size seen at each of the three claims is 1, so
// the line is written before the first buffer. No tool starts and the busy period is 10000 ms.
TEST_F(ControllerTest, AutomaticFastPurgeWritesItsLineBeforeTheBuffersAreClaimed) {
    GiveSampler();
    SwitchAutoOn(6);
    SetLoads(63, 2);
    std::vector<std::size_t> linesAtClaims;
    purgeMemory.onClaim = [&] { linesAtClaims.push_back(Log().size()); };
    Tick();
    EXPECT_EQ(linesAtClaims, (std::vector<std::size_t>{1, 1, 1}));
    EXPECT_EQ(Log(), (std::vector<std::string>{"14:03:07      Fast-Defrag       Automatic      63%     2%"}));
    EXPECT_TRUE(launcher.started.empty());
    EXPECT_EQ(window->TimerDefrag.Interval(), 10000u);
}

// With automatic purging set before Start, TimerStart runs at 7000 ms. Ticks above the thresholds
// start nothing until it fires and disables itself.
TEST_F(ControllerTest, NoAutomaticPurgeBeforeTheGracePeriodEnds) {
    SetLoads(80, 1);
    window->Named<optimizer::OptionButton>("Option7").SetValue(true);
    window->Named<optimizer::CheckBox>("Check2").SetValue(1);
    Start();
    EXPECT_TRUE(window->TimerStart.Enabled());
    EXPECT_EQ(window->TimerStart.Interval(), 7000u);
    for (int i = 0; i < 5; ++i) Tick();
    EXPECT_TRUE(launcher.started.empty());
    Raise(*window, "TimerStart_Timer");
    EXPECT_FALSE(window->TimerStart.Enabled());
    Tick();
    EXPECT_EQ(launcher.started.size(), 1u);
}

// The latest purge sets the busy period. A fast purge restarts TimerDefrag at 10000 ms after a
// normal purge's 20000 ms, and busy lasts until it fires.
TEST_F(ControllerTest, ALaterPurgeDecidesWhenTheBusyPeriodEnds) {
    GiveSampler();
    Raise(*window, "MyDefrag_Click");
    EXPECT_EQ(window->TimerDefrag.Interval(), 20000u);
    launcher.End(0);                  // the tool ends by itself within seconds
    Raise(*window, "MyFastDef_Click");  // five seconds later, say: the timer starts again at 10 s
    EXPECT_TRUE(window->TimerDefrag.Enabled());
    EXPECT_EQ(window->TimerDefrag.Interval(), 10000u);
    EXPECT_TRUE(state().DefragBusy);
    Raise(*window, "TimerDefrag_Timer");
    EXPECT_FALSE(state().DefragBusy);
    // A manual purge in the grace period: the start timer still clears the flag.
    state().DefragBusy = true;
    window->TimerStart.SetEnabled(true);
    Raise(*window, "MyDefrag_Click");
    Raise(*window, "TimerStart_Timer");
    EXPECT_FALSE(state().DefragBusy);
}

// Each claim raises TimerDefrag, so busy ends while buffers are still held. The purge's own ticks
// between buffers then see no busy period and must still start no tool.
TEST_F(ControllerTest, NoSecondPurgeStartsWhileAFastPurgeRuns) {
    GiveSampler();
    SwitchAutoOn(7);
    SetLoads(80, 1);
    // The busy period ends while the fast purge still holds its buffers.
    purgeMemory.onClaim = [&] { Raise(*window, "TimerDefrag_Timer"); };
    Raise(*window, "MyFastDef_Click");
    EXPECT_EQ(purgeMemory.claims.size(), 3u);
    EXPECT_TRUE(launcher.started.empty());
    // Once it has ended the rule is armed again.
    Tick();
    EXPECT_EQ(launcher.started.size(), 1u);
}

}  // namespace
}  // namespace optimizer::testing
