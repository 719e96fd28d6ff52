// Messages as the user meets them: a box stays open, its loop dispatching the
// window's timers, until the user answers. Whatever must not run meanwhile has
// to be stopped or guarded before the box opens, not after it returns.
#include <string>

#include "tests/optimizer/controller_fixture.h"
#include "tests/optimizer/raise_event.h"

namespace optimizer::testing {
namespace {

TEST_F(ControllerTest, SamplerFailureStopsTheTickBeforeItsMessageOpens) {
    GiveSampler();
    SetLoads(50, 10);
    // A tick due every few milliseconds: one left running would come, and
    // sample and fail again, while the user reads the message.
    window->Timer1.SetInterval(5);
    window->Timer1.SetEnabled(true);
    messages.openMs = 300;
    SetCpu(-1);
    Tick();
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown[0].text, "Error while retrieving CPU usage");
    EXPECT_EQ(messages.shown[0].context, "") << "timers still running as the message opened";
    EXPECT_EQ(messages.shown.size(), 1u) << "ticks ran under the open message and asked again";
    EXPECT_EQ(messages.mostOpen, 1);
    EXPECT_EQ(samplerLog->queries, 1);
    EXPECT_FALSE(window->Timer1.Enabled());
    EXPECT_EQ(window->Named<optimizer::Label>("LabCPU").Caption(), ":-(");
}

// A fast purge whose ticks cannot sample shows the message from inside the
// purge; a user who leaves it open outlasts the 10 s busy period. The purge
// still holds its buffers, so the rule must stay out until it has ended.
TEST_F(ControllerTest, AFastPurgeKeepsTheRuleOutWhileItsMessageOutlastsTheBusyPeriod) {
    GiveSampler();
    SwitchAutoOn(7);  // the rule would start the purge tool: one program start
    SetLoads(80, 1);
    state().DefragBusy = true;
    Tick();  // a good sample first: the rule would hold on it
    SetCpu(-1);
    // The busy period ends while the first message is open (its timer, made
    // short here, stands for the ten seconds the user takes); the user
    // answers once it has.
    messages.openMs = 10000;
    messages.answerWhen = [this] { return !state().DefragBusy; };
    messages.whileOpen = [this] {
        if (messages.shown.size() == 1) window->TimerDefrag.SetInterval(1);
    };
    Raise(*window, "MyFastDef_Click");
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_EQ(messages.shown[0].text, "Error while retrieving CPU usage");
    EXPECT_FALSE(state().DefragBusy) << "the busy period was to end under the message";
    EXPECT_EQ(purgeMemory.claims.size(), 3u);
    EXPECT_EQ(purgeMemory.released, 3);
    EXPECT_TRUE(launcher.started.empty()) << "a normal purge started on top of the running fast purge";
    EXPECT_EQ(Log(), (std::vector<std::string>{"14:03:07      Fast-Defrag         Manual        80%     1%"}));
}

}  // namespace
}  // namespace optimizer::testing
