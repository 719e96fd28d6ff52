// The tweak packs of the real program through Wine's real registry editor:
// Apply puts the pack file's values in the registry, Restore takes them back,
// on the NT family and, with the program told it runs on Windows 98, on the
// 9x family.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "program_driver.h"
#include "reg_file.h"

namespace {

using e2e::ProgramCopy;
using e2e::RunningProgram;

// The value as the registry holds it, in the file's own notation, or "-" when absent.
std::string RegistryData(const regfile::Value& v) {
    HKEY root = nullptr;
    std::string subkey;
    if (!regfile::SplitKey(v.key, &root, &subkey)) return "?";
    BYTE data[4096] = {};
    DWORD size = sizeof data, type = 0;
    if (RegGetValueA(root, subkey.c_str(), v.name.empty() ? nullptr : v.name.c_str(), RRF_RT_ANY | RRF_NOEXPAND,
                     &type, data, &size) != ERROR_SUCCESS)
        return "-";
    regfile::Value read = v;
    if (type == REG_DWORD) {
        read.kind = regfile::Kind::Dword;
        read.dword = *reinterpret_cast<DWORD*>(data);
    } else if (type == REG_SZ) {
        read.kind = regfile::Kind::String;
        read.text = reinterpret_cast<const char*>(data);
    } else {
        read.kind = regfile::Kind::Binary;
        read.bytes.assign(data, data + size);
    }
    return regfile::DataText(read);
}

// Waits (the editor runs on its own) until every value of the file is in the
// registry as the file writes it; the values that still differ otherwise.
std::vector<std::string> WaitForImport(const ProgramCopy& copy, const std::string& packFile) {
    const regfile::File file = regfile::Parse(copy.folder().Read("Data\\" + packFile));
    if (file.values.empty()) return {"no values in " + packFile};
    std::vector<std::string> differ;
    const ULONGLONG until = GetTickCount64() + 20000;
    do {
        differ.clear();
        for (const regfile::Value& v : file.values)
            if (RegistryData(v) != regfile::DataText(v)) differ.push_back(regfile::Identity(v) + " = " + RegistryData(v));
        if (differ.empty()) break;
        Sleep(100);
    } while (GetTickCount64() < until);
    return differ;
}

// The Apply or Restore button of a pack row of a panel: the upper row is 2k/XP, the lower 98/ME.
HWND PackButton(const RunningProgram& program, const std::string& panelTitle, const std::string& text, bool upper) {
    HWND panel = RunningProgram::FindIn(program.window(), "KorvaneContainer", panelTitle);
    if (!panel) return nullptr;
    HWND best = nullptr;
    LONG bestTop = 0;
    for (HWND w = GetWindow(panel, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
        if (RunningProgram::TextOf(w) != text) continue;
        RECT r{};
        GetWindowRect(w, &r);
        if (!best || (upper ? r.top < bestTop : r.top > bestTop)) best = w, bestTop = r.top;
    }
    return best;
}

bool Enabled(HWND w) { return w && IsWindowEnabled(w); }

TEST(TweakPacksThroughTheRegistryEditor, InternetForTheNtFamilyAppliesSurvivesARestartAndRestores) {
    ProgramCopy copy("Korvane Packs");
    {
        RunningProgram program(copy);
        ASSERT_NE(program.window(), nullptr);
        HWND apply = PackButton(program, "Internet Acceleration", "Apply", true);
        ASSERT_NE(apply, nullptr);
        EXPECT_TRUE(Enabled(apply));
        EXPECT_FALSE(Enabled(PackButton(program, "Internet Acceleration", "Restore", true)));
        EXPECT_FALSE(Enabled(PackButton(program, "Internet Acceleration", "Apply", false))) << "the 98/ME row";

        SendMessageA(apply, BM_CLICK, 0, 0);
        EXPECT_EQ(WaitForImport(copy, "weboost2kXp.reg"), std::vector<std::string>{});
        EXPECT_FALSE(Enabled(apply));
        EXPECT_TRUE(Enabled(PackButton(program, "Internet Acceleration", "Restore", true)));
        EXPECT_NE(copy.folder().Read("Boost.inf").find("scheck7=1\r\n"), std::string::npos);
        ASSERT_TRUE(program.Close());
    }
    RunningProgram program(copy);
    ASSERT_NE(program.window(), nullptr);
    HWND panel = RunningProgram::FindIn(program.window(), "KorvaneContainer", "Internet Acceleration");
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
        RegSetKeyValueA(HKEY_CURRENT_USER, kKey, "Version", REG_SZ, "win98", 6);
    }
    ~AsWindows98() { RegDeleteKeyA(HKEY_CURRENT_USER, kKey); }

private:
    static constexpr const char* kKey = "Software\\Wine\\AppDefaults\\zel2.exe";
};

TEST(TweakPacksThroughTheRegistryEditor, LanForThe9xFamilyAppliesOnWindows98) {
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
    for (const char* title : {"System Boost performance", "Internet Acceleration", "LAN Optimizer"}) {
        SCOPED_TRACE(title);
        EXPECT_EQ(Enabled(PackButton(program, title, "Apply", true)), nt) << "2k/XP Apply";
        EXPECT_FALSE(Enabled(PackButton(program, title, "Restore", true))) << "2k/XP Restore";
        EXPECT_EQ(Enabled(PackButton(program, title, "Apply", false)), !nt) << "98/ME Apply";
        EXPECT_FALSE(Enabled(PackButton(program, title, "Restore", false))) << "98/ME Restore";
    }
    HWND cache = RunningProgram::FindIn(program.window(), "KorvaneContainer", "Cache Boost performance");
    ASSERT_NE(PackButton(program, "Cache Boost performance", "Apply", true), nullptr);
    EXPECT_EQ(Enabled(PackButton(program, "Cache Boost performance", "Apply", true)), !nt) << "cache Apply";
    EXPECT_FALSE(Enabled(PackButton(program, "Cache Boost performance", "Restore", true))) << "cache Restore";
    for (const char* level : {"Media", "Fast", "Super", "Turbo"})
        EXPECT_EQ(Enabled(RunningProgram::FindIn(cache, "Button", level)), !nt) << level;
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
