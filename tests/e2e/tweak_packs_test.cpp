// The tweak packs of the real program through Wine's real registry editor:
// Apply puts the pack file's values in the registry, Restore takes them back,
// on the NT family and, with the program told it runs on Windows 98, on the
// 9x family.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "tests/e2e/program_driver.h"
#include "tests/e2e/registry_import.h"

namespace {

using e2e::PackButton;
using e2e::ProgramCopy;
using e2e::RunningProgram;
using e2e::WaitForImport;

// A null handle counts as disabled without IsWindowEnabled being called, so an expectation of "not
// enabled" also passes when PackButton finds no button.
bool Enabled(HWND w) { return w && IsWindowEnabled(w); }

TEST(TweakPacksThroughTheRegistryEditor, InternetForTheNtFamilyAppliesSurvivesARestartAndRestores) {
    ProgramCopy copy("Korvane Packs");
    {
        // The first run lives in this block, so it ends before the second RunningProgram starts on
        // the same copy and reads its Boost.inf.
        RunningProgram program(copy);
        ASSERT_NE(program.window(), nullptr);
        // PackButton's last argument picks the row: true for the 2k/XP row, false for the 98/ME
        // row, as the failure messages name them.
        HWND apply = PackButton(program, "Internet Acceleration", "Apply", true);
        ASSERT_NE(apply, nullptr);
        EXPECT_TRUE(Enabled(apply));
        EXPECT_FALSE(Enabled(PackButton(program, "Internet Acceleration", "Restore", true)));
        EXPECT_FALSE(Enabled(PackButton(program, "Internet Acceleration", "Apply", false))) << "the 98/ME row";

        SendMessageA(apply, BM_CLICK, 0, 0);
        // An empty list from WaitForImport is the pass condition for the pack file's import.
        EXPECT_EQ(WaitForImport(copy, "weboost2kXp.reg"), std::vector<std::string>{});
        EXPECT_FALSE(Enabled(apply));
        EXPECT_TRUE(Enabled(PackButton(program, "Internet Acceleration", "Restore", true)));
        // Boost.inf keeps this pack's state as a CRLF-ended scheck7 line: 1 after Apply, 0 after
        // Restore.
        EXPECT_NE(copy.folder().Read("Boost.inf").find("scheck7=1\r\n"), std::string::npos);
        // The first run must close cleanly before the restart, so a failed Close stops the test
        // here.
        ASSERT_TRUE(program.Close());
    }
    RunningProgram program(copy);
    ASSERT_NE(program.window(), nullptr);
    HWND panel = RunningProgram::FindIn(program.window(), "KorvaneContainer", "Internet Acceleration");
    // "Active" on the panel after the restart shows the applied state was read back from
    // Boost.inf.
    EXPECT_NE(RunningProgram::FindIn(panel, "Static", "Active"), nullptr) << "the state came back from Boost.inf";
    HWND restore = PackButton(program, "Internet Acceleration", "Restore", true);
    ASSERT_TRUE(Enabled(restore));
    SendMessageA(restore, BM_CLICK, 0, 0);
    EXPECT_EQ(WaitForImport(copy, "weboost2kXpundo.reg"), std::vector<std::string>{});
    EXPECT_TRUE(Enabled(PackButton(program, "Internet Acceleration", "Apply", true)));
    EXPECT_NE(copy.folder().Read("Boost.inf").find("scheck7=0\r\n"), std::string::npos);
}

// Wine answers as Windows 98 to this program only.
class AsWindows98 {
public:
    AsWindows98() {
        // The size 6 is the five letters of "win98" plus the terminating null that REG_SZ data
        // carries.
        RegSetKeyValueA(HKEY_CURRENT_USER, kKey, "Version", REG_SZ, "win98", 6);
    }
    // Deleting the key takes the Windows 98 setting away again, so later tests run the program as
    // the NT family.
    ~AsWindows98() { RegDeleteKeyA(HKEY_CURRENT_USER, kKey); }

private:
    // Values under Wine's AppDefaults key for an executable apply to that program only. Its
    // Version value sets the Windows version Wine reports to it.
    static constexpr const char* kKey = "Software\\Wine\\AppDefaults\\zel2.exe";
};

TEST(TweakPacksThroughTheRegistryEditor, LanForThe9xFamilyAppliesOnWindows98) {
    // Made before the copy and the program, so the program starts as Windows 98. Destroyed after
    // them, so the setting outlives the running program.
    AsWindows98 version;
    ProgramCopy copy("Korvane Packs 98");
    RunningProgram program(copy);
    ASSERT_NE(program.window(), nullptr);
    HWND apply = PackButton(program, "LAN Optimizer", "Apply", false);
    ASSERT_NE(apply, nullptr);
    EXPECT_TRUE(Enabled(apply));
    EXPECT_FALSE(Enabled(PackButton(program, "LAN Optimizer", "Apply", true))) << "the 2k/XP row";
    SendMessageA(apply, BM_CLICK, 0, 0);
    EXPECT_EQ(WaitForImport(copy, "lanboost9x.reg"), std::vector<std::string>{});
    EXPECT_TRUE(Enabled(PackButton(program, "LAN Optimizer", "Restore", false)));
    SendMessageA(PackButton(program, "LAN Optimizer", "Restore", false), BM_CLICK, 0, 0);
    EXPECT_EQ(WaitForImport(copy, "lanboost9xundo.reg"), std::vector<std::string>{});
}

// On a fresh start every pack of the running family can be applied and none
// restored; every pack of the other family is out of reach, buttons and all.
// The cache pack exists for 98/ME only and says so on the NT family.
void ExpectOnlyTheRunningFamilyLive(const RunningProgram& program, bool nt) {
    // On a fresh start nothing is applied yet, so Restore is disabled on both rows, and only the
    // running family's Apply is enabled.
    for (const char* title : {"System Boost performance", "Internet Acceleration", "LAN Optimizer"}) {
        SCOPED_TRACE(title);
        EXPECT_EQ(Enabled(PackButton(program, title, "Apply", true)), nt) << "2k/XP Apply";
        EXPECT_FALSE(Enabled(PackButton(program, title, "Restore", true))) << "2k/XP Restore";
        EXPECT_EQ(Enabled(PackButton(program, title, "Apply", false)), !nt) << "98/ME Apply";
        EXPECT_FALSE(Enabled(PackButton(program, title, "Restore", false))) << "98/ME Restore";
    }
    // The cache pack has a single button pair, reached with the true row. Its four level buttons
    // follow the 98/ME family.
    HWND cache = RunningProgram::FindIn(program.window(), "KorvaneContainer", "Cache Boost performance");
    ASSERT_NE(PackButton(program, "Cache Boost performance", "Apply", true), nullptr);
    EXPECT_EQ(Enabled(PackButton(program, "Cache Boost performance", "Apply", true)), !nt) << "cache Apply";
    EXPECT_FALSE(Enabled(PackButton(program, "Cache Boost performance", "Restore", true))) << "cache Restore";
    for (const char* level : {"Media", "Fast", "Super", "Turbo"})
        EXPECT_EQ(Enabled(RunningProgram::FindIn(cache, "Button", level)), !nt) << level;
    // The "Windows 98/ME only" note must show on the NT family and stay hidden on 98.
    EXPECT_EQ(RunningProgram::MarkedVisible(RunningProgram::FindIn(cache, "Static", "Windows 98/ME only")), nt);
}

TEST(TweakPacksThroughTheRegistryEditor, OnlyTheNtFamilysPacksAreWithinReachOnTheNtFamily) {
    ProgramCopy copy("Korvane Families");
    RunningProgram program(copy);
    ASSERT_NE(program.window(), nullptr);
    ExpectOnlyTheRunningFamilyLive(program, true);
}

TEST(TweakPacksThroughTheRegistryEditor, OnlyThe9xFamilysPacksAreWithinReachOnWindows98) {
    AsWindows98 version;
    ProgramCopy copy("Korvane Families 98");
    RunningProgram program(copy);
    ASSERT_NE(program.window(), nullptr);
    ExpectOnlyTheRunningFamilyLive(program, false);
}

}  // namespace
