// The fourteen Apply and Restore buttons: the editor's command line, the
// pack's state, the display of its family and Boost.inf after each.
#include <string>
#include <vector>

#include "tests/optimizer/raise_event.h"
#include "tests/tweaks/tweaks_fixture.h"

namespace tweaks::testing {
namespace {

// One row per button: the checkbox that holds the pack's state and its value before the click, the
// Data file the editor must be given, the suffix shared by the state label and both buttons, and
// what the label and Boost.inf must read afterwards.
struct ActionCase {
    const char* button;
    // The answer the fixture's isWinNT seam gives for this run.
    bool nt;
    const char* holder;
    // 0 makes the click an apply and 1 an undo; the holder is expected to end at the other value.
    int holderBefore;
    const char* file;  // the file below Data the editor gets
    const char* suffix;
    const char* stateAfter;
    const char* boostAfter;  // Boost.inf, every line
};

// gtest finds this overload and prints only the button name for a failing case instead of the raw
// bytes of the struct.
void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.button; }

class Actions : public TweakPacksTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(Actions, StartTheEditorOnTheFileRecordShowAndSaveTheState) {
    const ActionCase& c = GetParam();
    nt = c.nt;
    // The holder is set before the click so that each row starts from the state its button acts
    // on.
    window->Named<optimizer::CheckBox>(c.holder).SetValue(c.holderBefore);
    // Cache apply starts nothing without a chosen level; level 3 is the one that leads to
    // ZELSuper.reg and soptionC3=True in that row.
    if (std::string(c.button) == "MyCacheApply") window->Named<optimizer::OptionButton>("OptionCache3").SetValue(true);
    Raise(*window, std::string(c.button) + "_Click");

    // ASSERT rather than EXPECT so that started[0] is never read when nothing was started.
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].commandLine, CommandFor(c.file));
    EXPECT_EQ(launcher.started[0].path, WindowsFolder() + "\\regedit.exe");
    EXPECT_EQ(launcher.started[0].show, SW_SHOWNORMAL);
    // The click flips the holder: 0 becomes 1 on apply and 1 becomes 0 on undo.
    EXPECT_EQ(Holder(c.holder), 1 - c.holderBefore);
    EXPECT_EQ(StateText(c.suffix), c.stateAfter);
    // Example: MySysXpApply starts at 0, so applied is true, MySysXpApply must be disabled and
    // MySysXpUndo enabled; an undo row expects the reverse.
    const bool applied = c.holderBefore == 0;
    EXPECT_EQ(ButtonEnabled(std::string("My") + c.suffix + "Apply"), !applied);
    EXPECT_EQ(ButtonEnabled(std::string("My") + c.suffix + "Undo"), applied);
    // Boost.inf is written whole, with every holder and cache option, not only the line of the
    // pack that changed.
    EXPECT_EQ(folder.Read("Boost.inf"), c.boostAfter);
    // A successful click gives exactly one notice and one beep and shows no message box.
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(beeper.beeps, 1);
    EXPECT_TRUE(messages.shown.empty());
}

// Boost.inf after any undo: all seven holders 0 and all four cache levels False.
constexpr const char* kNone =
    "[settings]\r\nscheck4=0\r\nscheck5=0\r\nscheck6=0\r\nscheck7=0\r\nscheck8=0\r\nscheck9=0\r\nscheck10=0\r\n"
    "soptionC1=False\r\nsoptionC2=False\r\nsoptionC3=False\r\nsoptionC4=False\r\n";

// The last argument names each instance after its button, so a failing row reads as, for example,
// MyCacheUndo.
INSTANTIATE_TEST_SUITE_P(
    Buttons, Actions,
    ::testing::Values(
        ActionCase{"MySysXpApply", true, "Check4", 0, "sysboost_XP512MB.reg", "SysXp", "Active",
                   "[settings]\r\nscheck4=1\r\nscheck5=0\r\nscheck6=0\r\nscheck7=0\r\nscheck8=0\r\nscheck9=0\r\n"
                   "scheck10=0\r\nsoptionC1=False\r\nsoptionC2=False\r\nsoptionC3=False\r\nsoptionC4=False\r\n"},
        ActionCase{"MySysXpUndo", true, "Check4", 1, "sysboost_XPundo.reg", "SysXp", "Not Active", kNone},
        ActionCase{"MySys98Apply", false, "Check5", 0, "sysboost_9xAll.reg", "Sys98", "Active",
                   "[settings]\r\nscheck4=0\r\nscheck5=1\r\nscheck6=0\r\nscheck7=0\r\nscheck8=0\r\nscheck9=0\r\n"
                   "scheck10=0\r\nsoptionC1=False\r\nsoptionC2=False\r\nsoptionC3=False\r\nsoptionC4=False\r\n"},
        ActionCase{"MySys98Undo", false, "Check5", 1, "sysboost_9xAllundo.reg", "Sys98", "Not Active", kNone},
        ActionCase{"MyCacheApply", false, "Check6", 0, "ZELSuper.reg", "Cache", "Active",
                   "[settings]\r\nscheck4=0\r\nscheck5=0\r\nscheck6=1\r\nscheck7=0\r\nscheck8=0\r\nscheck9=0\r\n"
                   "scheck10=0\r\nsoptionC1=False\r\nsoptionC2=False\r\nsoptionC3=True\r\nsoptionC4=False\r\n"},
        ActionCase{"MyCacheUndo", false, "Check6", 1, "ZELMedium.reg", "Cache", "Not Active", kNone},
        ActionCase{"MyWebXpApply", true, "Check7", 0, "weboost2kXp.reg", "WebXp", "Active",
                   "[settings]\r\nscheck4=0\r\nscheck5=0\r\nscheck6=0\r\nscheck7=1\r\nscheck8=0\r\nscheck9=0\r\n"
                   "scheck10=0\r\nsoptionC1=False\r\nsoptionC2=False\r\nsoptionC3=False\r\nsoptionC4=False\r\n"},
        ActionCase{"MyWebXpUndo", true, "Check7", 1, "weboost2kXpundo.reg", "WebXp", "Not Active", kNone},
        ActionCase{"MyWeb98Apply", false, "Check8", 0, "weboost9X.reg", "Web98", "Active",
                   "[settings]\r\nscheck4=0\r\nscheck5=0\r\nscheck6=0\r\nscheck7=0\r\nscheck8=1\r\nscheck9=0\r\n"
                   "scheck10=0\r\nsoptionC1=False\r\nsoptionC2=False\r\nsoptionC3=False\r\nsoptionC4=False\r\n"},
        ActionCase{"MyWeb98Undo", false, "Check8", 1, "weboost9Xundo.reg", "Web98", "Not Active", kNone},
        ActionCase{"MyLanXpApply", true, "Check9", 0, "lanboost2k.reg", "LanXp", "Active",
                   "[settings]\r\nscheck4=0\r\nscheck5=0\r\nscheck6=0\r\nscheck7=0\r\nscheck8=0\r\nscheck9=1\r\n"
                   "scheck10=0\r\nsoptionC1=False\r\nsoptionC2=False\r\nsoptionC3=False\r\nsoptionC4=False\r\n"},
        ActionCase{"MyLanXpUndo", true, "Check9", 1, "lanboost2kundo.reg", "LanXp", "Not Active", kNone},
        ActionCase{"MyLan98Apply", false, "Check10", 0, "lanboost9x.reg", "Lan98", "Active",
                   "[settings]\r\nscheck4=0\r\nscheck5=0\r\nscheck6=0\r\nscheck7=0\r\nscheck8=0\r\nscheck9=0\r\n"
                   "scheck10=1\r\nsoptionC1=False\r\nsoptionC2=False\r\nsoptionC3=False\r\nsoptionC4=False\r\n"},
        ActionCase{"MyLan98Undo", false, "Check10", 1, "lanboost9xundo.reg", "Lan98", "Not Active", kNone}),
    [](const auto& info) { return std::string(info.param.button); });

TEST_F(TweakPacksTest, SystemBoostPicksItsFileByTheRoundedMemorySizeOfTheLastRefresh) {
    const struct {
        double mb;
        const char* file;
    } cases[] = {{127.6, "sysboost_XP128MB.reg"}, {128.5, "sysboost_XP128MB.reg"}, {128.6, "sysboost_XP256MB.reg"},
                 {256.4, "sysboost_XP256MB.reg"}, {256.5, "sysboost_XP256MB.reg"}, {257, "sysboost_XP384MB.reg"},
                 {500, "sysboost_XP384MB.reg"},   {500.6, "sysboost_XP512MB.reg"}, {16384, "sysboost_XP512MB.reg"}};
    for (const auto& c : cases) {
        // The size is given in bytes and truncated, e.g. 128.6 MB becomes 134846054.
        totalPhys = static_cast<std::int64_t>(c.mb * 1024 * 1024);
        // Clearing the record and resetting Check4 each round makes every click an apply and makes
        // started[0] this round's start.
        launcher.started.clear();
        window->Named<optimizer::CheckBox>("Check4").SetValue(0);
        Raise(*window, "MySysXpApply_Click");
        ASSERT_EQ(launcher.started.size(), 1u) << c.mb;
        EXPECT_EQ(launcher.started[0].commandLine, CommandFor(c.file)) << c.mb;
    }
    // The undo is the same one whichever size was applied.
    Raise(*window, "MySysXpUndo_Click");
    // back() because the record was not cleared before the undo.
    EXPECT_EQ(launcher.started.back().commandLine, CommandFor("sysboost_XPundo.reg"));
}

// Without a level the click only shows a message: nothing starts, the holder and label keep their
// values, and Boost.inf is not written.
TEST_F(TweakPacksTest, CacheBoostWithoutALevelOnlyAsksForOne) {
    nt = false;
    Raise(*window, "MyCacheApply_Click");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Selezionare un Livello Cache!");
    EXPECT_EQ(messages.shown[0].caption, "Korvane2");
    EXPECT_EQ(messages.shown[0].type, static_cast<UINT>(MB_OK));
    EXPECT_TRUE(launcher.started.empty());
    EXPECT_EQ(Holder("Check6"), 0);
    EXPECT_EQ(StateText("Cache"), "Non Attivo");
    EXPECT_EQ(folder.Read("Boost.inf"), "<missing>");
    EXPECT_EQ(notices, 0);
}

TEST_F(TweakPacksTest, CacheBoostAtTurboThenRestoredReturnsToMediaWithNoLevel) {
    nt = false;
    packs->ShowPacks();
    // OptionCache4 is the turbo level and leads to ZELTurbo.reg.
    window->Named<optimizer::OptionButton>("OptionCache4").SetValue(true);
    Raise(*window, "MyCacheApply_Click");
    EXPECT_EQ(launcher.started.back().commandLine, CommandFor("ZELTurbo.reg"));
    // The level cannot change while the pack is in force.
    EXPECT_FALSE(window->Named<optimizer::Container>("SelezioneCache").Enabled());
    // Boost.inf records the chosen level as soptionC4=True.
    EXPECT_NE(folder.Read("Boost.inf").find("soptionC4=True\r\n"), std::string::npos);

    // The undo runs ZELMedium.reg whatever level was applied, clears every level option and
    // enables the level frame again.
    Raise(*window, "MyCacheUndo_Click");
    EXPECT_EQ(launcher.started.back().commandLine, CommandFor("ZELMedium.reg"));
    for (const char* level : kCacheLevels) EXPECT_FALSE(window->Named<optimizer::OptionButton>(level).Value()) << level;
    EXPECT_TRUE(window->Named<optimizer::Container>("SelezioneCache").Enabled());
    EXPECT_EQ(folder.Read("Boost.inf"),
              "[settings]\r\nscheck4=0\r\nscheck5=0\r\nscheck6=0\r\nscheck7=0\r\nscheck8=0\r\nscheck9=0\r\n"
              "scheck10=0\r\nsoptionC1=False\r\nsoptionC2=False\r\nsoptionC3=False\r\nsoptionC4=False\r\n");
    // The counts add up over both clicks, one notice and one beep for each.
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(beeper.beeps, 2);
}

// For each failure the pack stays off, Boost.inf is not written, and one message box names the
// pack; across all four cases no notice or beep comes.
TEST_F(TweakPacksTest, MissingEditorOrFileOrAFailedStartKeepsThePackAsItWas) {
    testsupport::TempFolder noEditor("KorvaneNoEditor");
    const struct {
        const char* what;
        std::function<void()> arrange;
        std::string message;
    } cases[] = {
        {"editor missing",
         [&] {
             // The Windows-folder query answers with an empty temporary folder and its length, as
             // GetWindowsDirectory would, so regedit.exe is not found there.
             MakePacks([&](char* buffer, UINT size) {
                 lstrcpynA(buffer, noEditor.path().c_str(), static_cast<int>(size));
                 return static_cast<UINT>(noEditor.path().size());
             });
         },
         "The registry editor \"" + noEditor.path() + "\\regedit.exe\" was not found.\r\n"
         "Internet Acceleration for Windows 2k/XP was left as it was."},
        {"Windows folder too long for the command",
         [&] { MakePacks([](char*, UINT) { return static_cast<UINT>(300); }); },
         "The registry editor was not found.\r\nInternet Acceleration for Windows 2k/XP was left as it was."},
        {"file missing",
         [&] {
             MakePacks();
             // Only the apply file of the XP internet pack is removed, after the packs are remade.
             DeleteFileA(folder.File("Data\\weboost2kXp.reg").c_str());
         },
         "The file \"" + folder.File("Data\\weboost2kXp.reg") +
             "\" was not found.\r\nInternet Acceleration for Windows 2k/XP was left as it was."},
        {"start refused",
         [&] {
             MakePacks();
             // The file deleted by the previous case is written back so that only the start itself
             // fails; the message then carries the system's error text.
             folder.Write("Data\\weboost2kXp.reg", "REGEDIT4\r\n\r\n");
             launcher.fail = true;
         },
         "The registry editor could not be started: The system cannot find the file specified.\r\n"
         "Internet Acceleration for Windows 2k/XP was left as it was."},
    };
    // The cases run in order on one fixture, each arrange remaking the packs through MakePacks, so
    // a later case depends on what the earlier one left.
    for (const auto& c : cases) {
        c.arrange();
        // Cleared per case so that each case is checked for exactly one message of its own.
        messages.shown.clear();
        Raise(*window, "MyWebXpApply_Click");
        EXPECT_EQ(Holder("Check7"), 0) << c.what;
        EXPECT_EQ(folder.Read("Boost.inf"), "<missing>") << c.what;
        ASSERT_EQ(messages.shown.size(), 1u) << c.what;
        EXPECT_EQ(messages.shown[0].text, c.message) << c.what;
        EXPECT_EQ(messages.shown[0].caption, "Korvane2") << c.what;
    }
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(beeper.beeps, 0);
}

}  // namespace
}  // namespace tweaks::testing
