// The option files through the optimizer window: what the loaders make of
// Settings.inf and Boost.inf (controls, handlers, the start-with-Windows
// entry), what the Save button writes, and how a failed save shows.
#include <windows.h>

#include <string>
#include <vector>

#include "tests/optimizer/controller_fixture.h"
#include "tests/optimizer/raise_event.h"
#include "tests/support/temp_folder.h"

namespace optimizer::testing {
namespace {

using testsupport::TempFolder;

// The Run entry every start-with-Windows case expects: the program's path in double quotes, so
// that a path with blanks stays one command.
const std::string kQuotedProgram = "\"C:\\Program Files\\Korvane\\zel2.exe\"";

// Each test gets its own program folder, so Settings.inf and Boost.inf are read and written only
// there and no test sees another's files.
class OptionFilesTest : public ControllerTest {
protected:
    // Built as a member before SetUp runs, so the folder exists by the time the base fixture makes
    // the controller.
    TempFolder folder{"KorvaneOptions"};
    void SetUp() override {
        ControllerTest::SetUp();
        // The base SetUp runs first; the folder is then in place before any test body loads or
        // saves. The missing-folder test changes it again after this point and the save follows,
        // so it is taken at each call.
        programFolder = folder.path();
    }
    // Which buttons of a group are selected, as "Option1 Option3" or "".
    std::string Selected(std::initializer_list<const char*> names) {
        // The first selected name goes in bare and each later one after a blank, so there is never
        // a leading or trailing blank.
        std::string selected;
        for (const char* name : names)
            if (window->Named<optimizer::OptionButton>(name).Value()) selected += selected.empty() ? name : std::string(" ") + name;
        return selected;
    }
    // One helper per option group, so an expectation compares a single string: "" means nothing in
    // the group is selected, and two names would mean the group let two buttons be on.
    std::string Interval() { return Selected({"Option1", "Option2", "Option3"}); }
    std::string Meter() { return Selected({"Option4", "Option5"}); }
    std::string Kind() { return Selected({"Option6", "Option7"}); }
    std::string Cache() { return Selected({"OptionCache1", "OptionCache2", "OptionCache3", "OptionCache4"}); }
    // An int, not a bool: a check box has a third, greyed state, 2, which the greyed cases below
    // expect to survive loading.
    int Check(int i) { return window->Named<optimizer::CheckBox>("Check" + std::to_string(i)).Value(); }
    int Slider(const char* name) { return window->Named<optimizer::Slider>(name).Value(); }
};

// ---- Settings.inf ----

struct SettingsCase {
    const char* name;
    const char* file;  // nullptr: no file at all
    int check1, check2, check3;
    const char* interval;
    const char* meter;
    const char* kind;
    int sliderRam, sliderCpu;
    // The whole log after loading, compared line for line, so an unexpected extra line fails the
    // case.
    std::vector<std::string> log;
    const char* runValue;
};

// Lets GoogleTest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }

class LoadOptionsCases : public OptionFilesTest, public ::testing::WithParamInterface<SettingsCase> {};

// The file is written only when the case has one; the loader then runs once and every control, the
// log and both Run keys are checked together.
TEST_P(LoadOptionsCases, SetTheControlsAndRunTheirHandlers) {
    const SettingsCase& c = GetParam();
    if (c.file) folder.Write("Settings.inf", c.file);
    controller->options().LoadOptions();
    EXPECT_EQ(Check(1), c.check1);
    EXPECT_EQ(Check(2), c.check2);
    EXPECT_EQ(Check(3), c.check3);
    EXPECT_EQ(Interval(), c.interval);
    EXPECT_EQ(Meter(), c.meter);
    EXPECT_EQ(Kind(), c.kind);
    EXPECT_EQ(Slider("SliderRAM"), c.sliderRam);
    EXPECT_EQ(Slider("SliderCPU"), c.sliderCpu);
    EXPECT_EQ(Log(), c.log);
    EXPECT_EQ(registry.RunValue(HKEY_LOCAL_MACHINE), c.runValue);
    // The current-user key stays empty in every case, because the machine key is not refused here
    // and the fallback is never needed.
    EXPECT_EQ(registry.RunValue(HKEY_CURRENT_USER), "<none>");
    // Loading never shows a message box, whatever the file holds.
    EXPECT_TRUE(messages.shown.empty());
}

const std::vector<std::string> kNoLog;
// Stamped with the fixture clock's time, so the line is exact.
const std::vector<std::string> kActivated{"14:03:07     ---- Automatic Defrag ACTIVATED ----"};

// NoFile shows the form's values: checks 0, Option2, Option5, Option6, sliders 60 and 5. Worked
// cases: RAM 150 stops at 90; 72.5 rounds to 72 but 13.5 to 14, half to even; with True, TRUE,
// false the later True, Option2, wins; scheck3 given as 1 then 0 keeps the first, 1; soption2=0
// leaves the interval group empty; Y, yes and 7 change nothing; check1=2 stays greyed and writes
// no Run entry; a key under [other] is ignored.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadOptionsCases,
    ::testing::Values(
        SettingsCase{"NoFile", nullptr, 0, 0, 0, "Option2", "Option5", "Option6", 60, 5, kNoLog, "<none>"},
        SettingsCase{"EmptyAutoValue", "[settings]\r\nscheck2=\r\n", 0, 0, 0, "Option2", "Option5", "Option6", 60, 5,
                     kNoLog, "<none>"},
        SettingsCase{"YesIsNoNumber", "[settings]\r\nscheck2=yes\r\n", 0, 0, 0, "Option2", "Option5", "Option6", 60,
                     5, kNoLog, "<none>"},
        SettingsCase{"SevenIsNoCheckValue", "[settings]\r\nscheck2=7\r\n", 0, 0, 0, "Option2", "Option5", "Option6",
                     60, 5, kNoLog, "<none>"},
        SettingsCase{"AutoOnLogsItsLine", "[settings]\r\nscheck2=1\r\n", 0, 1, 0, "Option2", "Option5", "Option6", 60,
                     5, kActivated, "<none>"},
        SettingsCase{"CapitalsAndBlanksAroundEquals", "[Settings]\r\nSCHECK3 = 1 \r\n", 0, 0, 1, "Option2", "Option5",
                     "Option6", 60, 5, kNoLog, "<none>"},
        SettingsCase{"OneSelectsLow", "[settings]\r\nsoption1=1\r\n", 0, 0, 0, "Option1", "Option5", "Option6", 60, 5,
                     kNoLog, "<none>"},
        SettingsCase{"ZeroClearsNormal", "[settings]\r\nsoption2=0\r\n", 0, 0, 0, "", "Option5", "Option6", 60, 5,
                     kNoLog, "<none>"},
        SettingsCase{"YLeavesItAlone", "[settings]\r\nsoption1=Y\r\nsoption2=y\r\n", 0, 0, 0, "Option2", "Option5",
                     "Option6", 60, 5, kNoLog, "<none>"},
        SettingsCase{"LaterTrueOfAGroupWins", "[settings]\r\nsoption1=True\r\nsoption2=TRUE\r\nsoption3=false\r\n", 0,
                     0, 0, "Option2", "Option5", "Option6", 60, 5, kNoLog, "<none>"},
        SettingsCase{"AllFalseLeavesNone",
                     "[settings]\r\nsoption1=False\r\nsoption2=False\r\nsoption3=False\r\nsoption6=False\r\n", 0, 0, 0,
                     "", "Option5", "", 60, 5, kNoLog, "<none>"},
        SettingsCase{"FirstOfAKeyGivenTwiceCounts", "[settings]\r\nscheck3=1\r\nscheck3=0\r\nsoption4=True\r\n", 0, 0,
                     1, "Option2", "Option4", "Option6", 60, 5, kNoLog, "<none>"},
        SettingsCase{"SlidersOutOfRangeStopAtTheirEnds", "[settings]\r\nsslider1=150\r\nsslider2=-7\r\n", 0, 0, 0,
                     "Option2", "Option5", "Option6", 90, 5, kNoLog, "<none>"},
        SettingsCase{"SliderFractionsRoundHalfToEven", "[settings]\r\nsslider1=72.5\r\nsslider2= 13.5 \r\n", 0, 0, 0,
                     "Option2", "Option5", "Option6", 72, 14, kNoLog, "<none>"},
        SettingsCase{"NumbersBeyondTheirTypeDoNotConvert", "[settings]\r\nscheck3=65537\r\nsslider1=4294967371\r\n", 0,
                     0, 0, "Option2", "Option5", "Option6", 60, 5, kNoLog, "<none>"},
        SettingsCase{"StartWithWindowsWritesTheEntry", "[settings]\r\nscheck1=1\r\n", 1, 0, 0, "Option2", "Option5",
                     "Option6", 60, 5, kNoLog, kQuotedProgram.c_str()},
        SettingsCase{"GreyedStartWithWindowsWritesNothing", "[settings]\r\nscheck1=2\r\n", 2, 0, 0, "Option2",
                     "Option5", "Option6", 60, 5, kNoLog, "<none>"},
        SettingsCase{"OnlyTheSettingsSectionCounts", "[other]\r\nscheck2=1\r\n[settings]\r\nscheck3=1\r\n", 0, 0, 1,
                     "Option2", "Option5", "Option6", 60, 5, kNoLog, "<none>"},
        SettingsCase{"AWholeFileOfChoices",
                     "[settings]\r\nscheck1=0\r\nscheck2=1\r\nscheck3=1\r\nsoption1=False\r\nsoption2=False\r\n"
                     "soption3=True\r\nsoption4=True\r\nsoption5=False\r\nsoption6=False\r\nsoption7=True\r\n"
                     "sslider1=85\r\nsslider2=20\r\n",
                     0, 1, 1, "Option3", "Option4", "Option7", 85, 20, kActivated, "<none>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionFilesTest, LoadedOptionsAreInForceAtOnce) {
    folder.Write("Settings.inf", "[settings]\r\nscheck2=1\r\nsoption3=True\r\nsoption7=True\r\nsslider1=75\r\n");
    controller->options().LoadOptions();
    // The handlers ran as for a user's change: interval, captions, slider labels, mode.
    EXPECT_EQ(window->Timer1.Interval(), 500u);
    // Option3 chose the 500 ms interval, and its handler also retitled the CPU label.
    EXPECT_EQ(window->Named<optimizer::Label>("LabCaricoCPU").Text(), "CPU load / 30 sec.");
    // The slider's handler wrote its label from the loaded value, 75.
    EXPECT_EQ(window->Named<optimizer::Label>("Lab_cfg_RAM").Text(), "75 %");
    EXPECT_TRUE(window->Named<optimizer::Slider>("SliderRAM").Enabled());
    // The tray menu and the defrag mode are checked too, since the handlers reach beyond the
    // panel's own controls.
    EXPECT_FALSE(window->mnuSysTray.Checked("mnuDisDef"));
    EXPECT_EQ(state().DefragMode, kNormalDefrag);
}

TEST_F(OptionFilesTest, BinaryGarbageAndHugeFilesKeepWhatTheyCannotTell) {
    std::string garbage;
    // A fixed formula, so each run gets the same 8192 bytes and a failure repeats; the controls
    // must keep the form's values.
    for (int i = 0; i < 8192; ++i) garbage.push_back(static_cast<char>((i * 7919 + 13) % 256));
    folder.Write("Settings.inf", garbage);
    controller->options().LoadOptions();
    EXPECT_EQ(Interval(), "Option2");
    EXPECT_EQ(Check(2), 0);
    EXPECT_EQ(Slider("SliderRAM"), 60);

    // 10 MB of other keys between the ones that count.
    std::string huge = "[settings]\r\nscheck3=1\r\n";
    // Each filler line is 90 bytes, so about 116,500 of them make the 10 MB; one key before and
    // one after show that neither end of a big file is lost.
    const std::string filler = "padding=0123456789012345678901234567890123456789012345678901234567890123456789\r\n";
    while (huge.size() < 10 * 1024 * 1024) huge += filler;
    // Placed after all the filler, so it is the very last key.
    huge += "sslider2=30\r\n";
    folder.Write("Settings.inf", huge);
    controller->options().LoadOptions();
    EXPECT_EQ(Check(3), 1);
    EXPECT_EQ(Slider("SliderCPU"), 30);
}

TEST_F(OptionFilesTest, LoaderReadsEverythingBeforeItAssignsAndYieldsTwice) {
    // A yield that rewrites the file in between shows the order: the values
    // read before the first yield are the ones assigned.
    folder.Write("Settings.inf", "[settings]\r\nscheck3=1\r\n");
    // The yield records Check3 each time it runs, and only the first run rewrites the file to 0.
    int seen = 0;
    std::vector<int> check3AtYield;
    ControllerSeams seams;
    seams.yield = [&] {
        check3AtYield.push_back(Check(3));
        // Result {0, 1}: at the first yield nothing is assigned yet; by the second the 1 read
        // before the rewrite is on the box, so the 0 written in between is never read.
        if (++seen == 1) folder.Write("Settings.inf", "[settings]\r\nscheck3=0\r\n");
    };
    seams.programFolder = [this] { return folder.path(); };
    seams.registry = &registry;
    seams.messages = &messages;
    seams.notifyArea = &notifyArea;
    seams.pictures = &pictures;
    // The controller is rebuilt with these seams, so its own loader calls this yield.
    Remake(std::move(seams));
    controller->options().LoadOptions();
    EXPECT_EQ(check3AtYield, (std::vector<int>{0, 1}));
    EXPECT_EQ(Check(3), 1);
}

// ---- Boost.inf ----

struct BoostCase {
    const char* name;
    const char* file;
    std::vector<int> checks;  // Check4..Check10
    // The selected cache button, or "" when none is.
    const char* cache;
};

void PrintTo(const BoostCase& c, std::ostream* os) { *os << c.name; }

class LoadBoostStateCases : public OptionFilesTest, public ::testing::WithParamInterface<BoostCase> {};

TEST_P(LoadBoostStateCases, SetTheHoldersAndTheCacheLevel) {
    const BoostCase& c = GetParam();
    if (c.file) folder.Write("Boost.inf", c.file);
    controller->options().LoadBoostState();
    std::vector<int> checks;
    // Check4 to Check10 in order, matching the case's list.
    for (int i = 4; i <= 10; ++i) checks.push_back(Check(i));
    EXPECT_EQ(checks, c.checks);
    EXPECT_EQ(Cache(), c.cache);
}

// In GreyedAndRefusedHolders, scheck5=2 stays greyed, 3 and -1 are refused and leave 0, and
// scheck9=1.5 rounds half to even to 2, greyed as well. With two cache levels given, the later one
// wins.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadBoostStateCases,
    ::testing::Values(
        BoostCase{"NoFile", nullptr, {0, 0, 0, 0, 0, 0, 0}, ""},
        BoostCase{"PacksApplied", "[settings]\r\nscheck4=1\r\nscheck7=1\r\nscheck10=1\r\nsoptionC3=True\r\n",
                  {1, 0, 0, 1, 0, 0, 1}, "OptionCache3"},
        BoostCase{"LaterCacheLevelWins", "[settings]\r\nsoptionC2=True\r\nsoptionC4=True\r\n", {0, 0, 0, 0, 0, 0, 0},
                  "OptionCache4"},
        BoostCase{"GreyedAndRefusedHolders", "[settings]\r\nscheck5=2\r\nscheck6=3\r\nscheck8=-1\r\nscheck9=1.5\r\n",
                  {0, 2, 0, 0, 0, 2, 0}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Saving ----

constexpr const char* kDefaultSettings =
    "[settings]\r\nscheck1=0\r\nscheck2=0\r\nscheck3=0\r\nsoption1=False\r\nsoption2=True\r\nsoption3=False\r\n"
    "soption4=False\r\nsoption5=True\r\nsoption6=True\r\nsoption7=False\r\nsslider1=60\r\nsslider2=5\r\n";
// Nothing loads Boost.inf first here, so all holders write 0 and every cache level False.
constexpr const char* kDefaultBoost =
    "[settings]\r\nscheck4=0\r\nscheck5=0\r\nscheck6=0\r\nscheck7=0\r\nscheck8=0\r\nscheck9=0\r\nscheck10=0\r\n"
    "soptionC1=False\r\nsoptionC2=False\r\nsoptionC3=False\r\nsoptionC4=False\r\n";

TEST_F(OptionFilesTest, SaveWithThePanelDefaultsWritesExactlyTheDefaultLines) {
    // Raised as the window's click event, so the same path runs as for the Save button.
    Raise(*window, "MySalva_Click");
    EXPECT_EQ(folder.Read("Settings.inf"), kDefaultSettings);
    const std::string first = folder.Read("Settings.inf");
    Raise(*window, "MySalva_Click");
    // A second save of unchanged controls writes the same bytes again.
    EXPECT_EQ(folder.Read("Settings.inf"), first);
    controller->options().SaveBoostState();
    EXPECT_EQ(folder.Read("Boost.inf"), kDefaultBoost);
    // Three saves, two of settings and one of Boost, each beeping and showing its notice.
    EXPECT_EQ(beeper.beeps, 3);
    EXPECT_EQ(notices, 3);
    EXPECT_TRUE(messages.shown.empty());
    // No Settings.inf.new is left behind after a good save.
    EXPECT_EQ(folder.Read("Settings.inf.new"), "<missing>");
}

TEST_F(OptionFilesTest, SavedChoicesComeBackOnTheNextStart) {
    window->Named<optimizer::CheckBox>("Check2").SetValue(1);
    window->Named<optimizer::CheckBox>("Check3").SetValue(1);
    window->Named<optimizer::OptionButton>("Option3").SetValue(true);
    window->Named<optimizer::OptionButton>("Option4").SetValue(true);
    window->Named<optimizer::OptionButton>("Option7").SetValue(true);
    window->Named<optimizer::Slider>("SliderRAM").SetValue(83);
    window->Named<optimizer::Slider>("SliderCPU").SetValue(17);
    window->Named<optimizer::CheckBox>("Check9").SetValue(1);
    window->Named<optimizer::OptionButton>("OptionCache2").SetValue(true);
    Raise(*window, "MySalva_Click");
    controller->options().SaveBoostState();
    EXPECT_EQ(folder.Read("Settings.inf"),
              "[settings]\r\nscheck1=0\r\nscheck2=1\r\nscheck3=1\r\nsoption1=False\r\nsoption2=False\r\n"
              "soption3=True\r\nsoption4=True\r\nsoption5=False\r\nsoption6=False\r\nsoption7=True\r\n"
              "sslider1=83\r\nsslider2=17\r\n");

    // A new start: the form's values, then the files.
    Drop();
    // Back to the form's own values, so whatever the controls show afterwards can only come from
    // the files.
    ResetToTheForm(*window);
    SetUp();
    // The start loads both files; the Auto line is logged again because scheck2=1 came back.
    Start();
    EXPECT_EQ(Check(2), 1);
    EXPECT_EQ(Check(3), 1);
    EXPECT_EQ(Interval(), "Option3");
    EXPECT_EQ(Meter(), "Option4");
    EXPECT_EQ(Kind(), "Option7");
    EXPECT_EQ(Slider("SliderRAM"), 83);
    EXPECT_EQ(Slider("SliderCPU"), 17);
    EXPECT_EQ(Check(9), 1);
    EXPECT_EQ(Cache(), "OptionCache2");
    EXPECT_EQ(Log(), kActivated);
}

TEST_F(OptionFilesTest, SaveThatCannotReplaceTheFileKeepsItAndSaysWhy) {
    const std::string old = "[settings]\r\nscheck2=1\r\n";
    const std::string path = folder.Write("Settings.inf", old);
    // Share mode 0: no other handle can open the file until this one is closed, so the save's
    // replace fails.
    HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    Raise(*window, "MySalva_Click");
    CloseHandle(held);
    // Neither the old contents nor the side file change, and neither the beep nor the notice
    // comes.
    EXPECT_EQ(folder.Read("Settings.inf"), old);
    EXPECT_EQ(folder.Read("Settings.inf.new"), "<missing>");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, "Korvane2");
    const std::string& text = messages.shown[0].text;
    EXPECT_EQ(text.rfind("Korvane could not save \"" + path + "\": ", 0), 0u) << text;
    EXPECT_NE(text.find("The file keeps what it held before."), std::string::npos) << text;
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(beeper.beeps, 0);
}

TEST_F(OptionFilesTest, SaveIntoAMissingFolderSaysSoAndShowsNoNotice) {
    // A folder that does not exist, set after SetUp; the save reads it at call time.
    programFolder = folder.File("gone");
    controller->options().SaveBoostState();
    ASSERT_EQ(messages.shown.size(), 1u);
    // The message names the full path that failed.
    EXPECT_NE(messages.shown[0].text.find(folder.File("gone") + "\\Boost.inf"), std::string::npos);
    EXPECT_EQ(notices, 0);
}

TEST_F(OptionFilesTest, TwoSavesInARowOpenOneNoticeOnTheWindowAndBeepTwice) {
    ControllerSeams seams;
    seams.programFolder = [this] { return folder.path(); };
    seams.beeper = &beeper;
    seams.messages = &messages;
    seams.notifyArea = &notifyArea;
    seams.pictures = &pictures;
    Remake(std::move(seams));
    const auto notices = [this] {
        std::vector<HWND> found;
        // GW_CHILD gives the topmost child and GW_HWNDNEXT walks down the z-order, so every direct
        // child is visited once.
        for (HWND w = GetWindow(window->hwnd(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
            // 64 bytes is more than the notice's title needs; the zeroed buffer keeps an empty
            // title empty.
            char text[64] = {};
            GetWindowTextA(w, text, sizeof text);
            if (std::string(text) == "Options have been Saved!") found.push_back(w);
        }
        return found;
    };
    Raise(*window, "MySalva_Click");
    controller->options().SaveBoostState();
    const auto open = notices();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_TRUE(GetWindowLongA(open[0], GWL_STYLE) & WS_VISIBLE);
    // The first child in z-order is the topmost one, so the notice covers the panels.
    EXPECT_EQ(GetWindow(window->hwnd(), GW_CHILD), open[0]) << "the notice lies above the panels";
    // Both saves beep, but the second reuses the open notice instead of stacking another.
    EXPECT_EQ(beeper.beeps, 2);
    // It goes with its owner's end.
    Drop();
    // Child windows are destroyed with their parent, so the notice leaves with the window.
    EXPECT_TRUE(notices().empty());
}

// ---- Start with Windows ----

TEST_F(OptionFilesTest, LaunchAtStartupWritesAndRemovesTheEntryWithoutSaving) {
    // A user click writes the entry at once, and the next click removes it; neither writes
    // Settings.inf.
    window->Named<optimizer::CheckBox>("Check1").OnUserClick();
    EXPECT_EQ(registry.RunValue(HKEY_LOCAL_MACHINE), kQuotedProgram);
    window->Named<optimizer::CheckBox>("Check1").OnUserClick();
    EXPECT_EQ(registry.RunValue(HKEY_LOCAL_MACHINE), "<none>");
    EXPECT_EQ(folder.Read("Settings.inf"), "<missing>");
    EXPECT_TRUE(messages.shown.empty());
}

// SetValue from code runs the same handler as a click.
TEST_F(OptionFilesTest, LaunchAtStartupFallsBackToTheUserAndSaysWhenNeitherTakesIt) {
    registry.refused = {HKEY_LOCAL_MACHINE};
    window->Named<optimizer::CheckBox>("Check1").SetValue(1);
    // With the machine key refused, the entry falls back to the current user.
    EXPECT_EQ(registry.RunValue(HKEY_CURRENT_USER), kQuotedProgram);
    EXPECT_TRUE(messages.shown.empty());
    registry.refused.clear();
    window->Named<optimizer::CheckBox>("Check1").SetValue(0);
    // Clearing the box removes the user's entry as well.
    EXPECT_EQ(registry.RunValue(HKEY_CURRENT_USER), "<none>");

    registry.refused = {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER};
    window->Named<optimizer::CheckBox>("Check1").SetValue(1);
    // When both keys refuse, one message gives the reason; the box still shows the user's choice.
    EXPECT_EQ(Check(1), 1);  // the box keeps what the user chose
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, "Korvane2");
    EXPECT_EQ(messages.shown[0].text.rfind(
                  "Korvane could not set itself to start with Windows, neither for all users nor for you: ", 0),
              0u)
        << messages.shown[0].text;
}

}  // namespace
}  // namespace optimizer::testing
