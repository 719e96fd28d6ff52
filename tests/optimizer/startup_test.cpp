// The optimizer window's start-up and shut-down: the order of the steps, what
// the saved options make of the first state, the family's sampler and packs,
// and steps that fail without stopping the rest.
#include "app/startup.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "controls/my_button.h"
#include "controls/x_graph_meter.h"
#include "tests/optimizer/controller_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unhandled_errors.h"

namespace optimizer::testing {
namespace {

// Builds an app::Optimizer over the FakeMachine fakes, with seams that append each step to events,
// so a test can compare the order that start-up and shut-down took against a written list.
class StartupTest : public ::testing::Test, protected FakeMachine {
protected:
    // Both Boost.inf and Settings.inf are read from this folder, so a test writes them before
    // calling Make.
    testsupport::TempFolder folder{"KorvaneStartup"};
    std::shared_ptr<FakeSampler::Log> samplerLog = std::make_shared<FakeSampler::Log>();
    // The priority, sampler and yield seams append here, as do the hooks a test sets; the order
    // tests compare the whole vector.
    std::vector<std::string> events;  // what happened, in order
    // The isWinNT seam reads this each time it is asked, so setting it before Make picks the
    // family for that build.
    bool nt = true;
    // Runs inside every yield, just after "yield" is logged, so a test can look at or act on the
    // window at each point where the start-up gives way.
    std::function<void()> onYield;
    std::unique_ptr<app::Optimizer> optimizer;

    // Must run before window() or state(), which go through optimizer and so need it built. Each
    // sampler made here shares samplerLog, so its initialized and terminated counts stay readable
    // while the optimizer owns the sampler; its queue holds a single reading of 12.
    void Make() {
        ControllerSeams c = Seams([this] { return folder.path(); });
        c.isWinNT = [this] { return nt; };
        c.yield = [this] {
            events.push_back("yield");
            if (onYield) onYield();
        };
        tweaks::TweakSeams t;
        t.launcher = &launcher;
        t.messages = &messages;
        t.programFolder = [this] { return folder.path(); };
        app::StartupSeams s;
        s.raisePriorities = [this] { events.push_back("priorities"); };
        s.makeSampler = [this](bool isNt) {
            events.push_back(isNt ? "NT sampler" : "9x sampler");
            return std::make_unique<FakeSampler>(samplerLog,
                                                 std::make_shared<std::deque<int>>(std::deque<int>{12}));
        };
        optimizer = std::make_unique<app::Optimizer>(c, t, s);
        // Only the window is made here; RamDef_Load is left to the test, so hooks can be set in
        // between.
        optimizer->Create(nullptr);
        ASSERT_NE(window().hwnd(), nullptr);
    }
    RamDef& window() { return optimizer->window(); }
    OptimizerState& state() { return optimizer->controller().state(); }
    // Gives the monitor list's lines in list order, index 0 first; an empty list gives an empty
    // vector.
    std::vector<std::string> Log() {
        std::vector<std::string> lines;
        for (int i = 0; i < window().ListMonitor.ListCount(); ++i)
            lines.push_back(window().ListMonitor.List(i));
        return lines;
    }
};

TEST_F(StartupTest, StepsRunInTheirOrder) {
    // scheck7=1 should appear as "pack 1" once Boost.inf is assigned, and scheck3=1 as "hide 1"
    // once Settings.inf is.
    folder.Write("Boost.inf", "[settings]\r\nscheck7=1\r\n");
    folder.Write("Settings.inf", "[settings]\r\nscheck3=1\r\n");
    Make();
    // What each yield finds shows where it stands in the sequence.
    onYield = [this] {
        events.push_back(std::string("  tick ") + (window().Timer1.Enabled() ? "on" : "off") + ", pack " +
                         std::to_string(window().Check7.Value()) + " shown " +
                         window().LabAttivoWebXp.Text() + ", sampler " +
                         std::to_string(samplerLog->initialized) + ", button " +
                         window().MyNascondi1.Text() + ", hide " +
                         std::to_string(window().Check3.Value()));
    };
    // Records the state at the moment the tray icon is added. The interval is 1500 there but 1000
    // after the load, so the options take effect after the icon is in place.
    notifyArea.onNotify = [this](DWORD message) {
        if (message != NIM_ADD) return;
        events.push_back(std::string("tray added: regedit ") +
                         (optimizer->packs().regedit().command.empty() ? "not built" : "built") + ", graph max " +
                         std::to_string(window().gm2.Max()) + ", busy " +
                         (state().DefragBusy ? "yes" : "no") + ", interval " +
                         std::to_string(window().Timer1.Interval()));
    };
    optimizer->RamDef_Load();
    EXPECT_EQ(events, (std::vector<std::string>{
                          "priorities",
                          "yield",  // Boost.inf read
                          "  tick off, pack 0 shown Non Attivo, sampler 0, button Nascondi, hide 0",
                          "yield",  // and assigned
                          "  tick off, pack 1 shown Non Attivo, sampler 0, button Nascondi, hide 0",
                          "NT sampler",
                          "yield",  // the tick runs, the packs are shown
                          "  tick on, pack 1 shown Active, sampler 1, button Nascondi, hide 0",
                          "yield",  // captions translated
                          "  tick on, pack 1 shown Active, sampler 1, button Hide to try, hide 0",
                          "yield",  // Settings.inf read
                          "  tick on, pack 1 shown Active, sampler 1, button Hide to try, hide 0",
                          "yield",  // and assigned
                          "  tick on, pack 1 shown Active, sampler 1, button Hide to try, hide 1",
                          // The options are put in force last: the interval is still the form's.
                          "tray added: regedit built, graph max 100, busy yes, interval 1500",
                      }));
    // 1000 here against the 1500 seen when the icon was added shows that the loaded options were
    // put in force.
    EXPECT_EQ(window().Timer1.Interval(), 1000u);
    EXPECT_TRUE(window().TimerStart.Enabled());
    EXPECT_EQ(window().gm1.Max(), 100);
    EXPECT_EQ(window().gm1.BarWidth(), 2);
}

// With no .inf files in the folder, every value checked comes from the form or the controller's
// defaults.
TEST_F(StartupTest, WithoutSettingsTheFormsOptionsAreInForceAndTheLogIsEmpty) {
    Make();
    optimizer->RamDef_Load();
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(window().Timer1.Interval(), 1000u);
    EXPECT_EQ(window().LabCaricoCPU.Text(), "CPU load / 60 sec.");
    EXPECT_EQ(window().LabCaricoRAM.Text(), "RAM load / 60 sec.");
    EXPECT_TRUE(window().Option5.Value());  // the CPU meter in the tray
    EXPECT_EQ(state().DefragMode, kFastDefrag);
    EXPECT_EQ(window().Check2.Value(), 0);
    EXPECT_TRUE(window().mnuSysTray.Checked("mnuDisDef"));
    EXPECT_EQ(registry.RunValue(HKEY_LOCAL_MACHINE), "<none>");
}

TEST_F(StartupTest, AutomaticPurgingLoadedOnLogsFirstAndWaitsForTheGracePeriod) {
    folder.Write("Settings.inf", "[settings]\r\nscheck2=1\r\nsslider1=60\r\nsslider2=50\r\n");
    // A 95% load, set before Make, so the first tick already sees it.
    memory.SetLoad(95);
    Make();
    // A tick during the start-up's yields, with a load the rule would purge for.
    bool ticking = false;  // the tick yields too
    onYield = [this, &ticking] {
        // Ticks only once Timer1 is enabled, as the real timer would.
        if (ticking || !window().Timer1.Enabled()) return;
        ticking = true;
        optimizer->controller().Timer1_Timer();
        ticking = false;
    };
    optimizer->RamDef_Load();
    ASSERT_FALSE(Log().empty());
    EXPECT_EQ(Log()[0], "14:03:07     ---- Automatic Defrag ACTIVATED ----");
    // One line only: the activation was logged, but no purge followed. Nothing was launched or
    // claimed either, because TimerStart still holds off for 7000 ms.
    EXPECT_EQ(Log().size(), 1u);
    EXPECT_TRUE(launcher.started.empty());
    EXPECT_TRUE(purgeMemory.claims.empty());
    EXPECT_TRUE(state().DefragBusy);
    EXPECT_TRUE(window().TimerStart.Enabled());
    EXPECT_EQ(window().TimerStart.Interval(), 7000u);
    EXPECT_FALSE(window().mnuSysTray.Checked("mnuDisDef"));
}

TEST_F(StartupTest, TheFamilyPicksTheSamplerAndThePacksInUse) {
    // Both families run in one test. events is cleared so the find checks see only this run, and
    // the reset at the end tears the optimizer down before the next Make.
    for (const bool family : {true, false}) {
        nt = family;
        events.clear();
        Make();
        optimizer->RamDef_Load();
        EXPECT_NE(std::find(events.begin(), events.end(), family ? "NT sampler" : "9x sampler"), events.end());
        EXPECT_EQ(std::find(events.begin(), events.end(), family ? "9x sampler" : "NT sampler"), events.end());
        EXPECT_EQ(window().MyWebXpApply.Enabled(), family);
        EXPECT_EQ(window().MyWeb98Apply.Enabled(), !family);
        EXPECT_EQ(window().LabelCacheAvviso.Visible(), family);
        optimizer.reset();
    }
}

TEST_F(StartupTest, AFailingStepDoesNotStopTheOthers) {
    Make();
    optimizer.reset();
    // The same, with the priorities and the sampler failing.
    ControllerSeams c = Seams([this] { return folder.path(); });
    // The yield does nothing here, so events stays unchanged.
    c.yield = [] {};
    app::StartupSeams s;
    s.raisePriorities = [] { throw std::runtime_error("refused"); };
    // The return type is spelled out because a lambda that only throws would otherwise deduce
    // void.
    s.makeSampler = [](bool) -> std::unique_ptr<metrics::CpuSampler> { throw std::runtime_error("no counters"); };
    folder.Write("Settings.inf", "[settings]\r\nsoption3=True\r\n");
    // The tweaks get default-built seams here, not the fixture's launcher and messages.
    optimizer = std::make_unique<app::Optimizer>(c, tweaks::TweakSeams{}, s);
    optimizer->Create(nullptr);
    // Counting from this point keeps only the errors that RamDef_Load raises.
    const long before = win32::UnhandledErrors();
    optimizer->RamDef_Load();
    // Both failures are reported, not swallowed.
    EXPECT_EQ(win32::UnhandledErrors() - before, 2);
    testsupport::ExpectUnhandledErrors(2);
    EXPECT_TRUE(window().Timer1.Enabled());
    EXPECT_EQ(window().MyNascondi1.Text(), "Hide to try");
    // soption3=True puts a 500 ms tick in force, which shows Settings.inf was still read after the
    // two failures.
    EXPECT_EQ(window().Timer1.Interval(), 500u);  // "High" loaded and in force
    ASSERT_FALSE(notifyArea.sent.empty());
    EXPECT_EQ(notifyArea.sent[0].message, static_cast<DWORD>(NIM_ADD));
}

TEST_F(StartupTest, UnloadTakesTheTrayIconAwayFirst) {
    Make();
    optimizer->RamDef_Load();
    // Records whether the tick and the sampler are still alive at the moment the icon is deleted.
    notifyArea.onNotify = [this](DWORD message) {
        if (message == NIM_DELETE)
            events.push_back(std::string("tray removed, tick ") + (window().Timer1.Enabled() ? "on" : "off") +
                             ", sampler ended " + std::to_string(samplerLog->terminated));
    };
    events.clear();
    optimizer->RamDef_Unload();
    // The icon goes while the tick is on and the sampler has not ended; a single yield follows.
    EXPECT_EQ(events, (std::vector<std::string>{"tray removed, tick on, sampler ended 0", "yield"}));
    EXPECT_FALSE(window().Timer1.Enabled());
    EXPECT_EQ(samplerLog->terminated, 1);
    // After termination the state no longer holds a sampler.
    EXPECT_FALSE(optimizer->controller().state().CpuSampler);
}

}  // namespace
}  // namespace optimizer::testing
