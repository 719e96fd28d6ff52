// The real program run from a folder whose name lies outside the ANSI code
// page, as a user's Downloads folder under a non-Latin name does: Save writes
// Settings.inf there, "Defrag" starts the purge tool below it, a pack's Apply
// and Restore hand its registry file to the editor, a message names a file
// there as it is, and the Run value holds the exact path.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "tests/e2e/activity_log.h"
#include "tests/e2e/program_driver.h"
#include "tests/e2e/registry_import.h"
#include "win32/registry_key.h"
#include "win32/wide.h"

namespace {

using e2e::PackButton;
using e2e::ProgramCopy;
using e2e::RunningProgram;
using e2e::WaitUntil;

// Latin letters outside ASCII, Japanese outside the code page, and blanks.
constexpr const char* kFolderName = "Korvane Prögrämme 日本";

// The folder that ProgramCopy makes, spelt in UTF-16 here and not through the
// program's conversion, so that a conversion fault cannot hide itself.
std::wstring ExpectedFolder() {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    return std::wstring(temp) + L"Korvane Pr\u00f6gr\u00e4mme \u65e5\u672c-" + std::to_wstring(GetCurrentProcessId());
}

std::string Utf8(const std::wstring& text) { return win32::Narrow(text); }

// The Run value under the machine's key as stored, or "<none>".
std::wstring RunValue() {
    wchar_t data[1024] = {};
    DWORD size = sizeof data;
    DWORD type = 0;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows\\CurrentVersion\\Run", L"Korvane",
                     RRF_RT_ANY, &type, data, &size) != ERROR_SUCCESS)
        return L"<none>";
    if (type != REG_SZ) return L"<type " + std::to_wstring(type) + L">";
    return data;
}

// A message box of the program that is open, or null.
HWND OpenMessageBox(const RunningProgram& program) {
    struct Search {
        DWORD id;
        HWND found;
    } search{program.id(), nullptr};
    EnumWindows(
        [](HWND w, LPARAM p) CALLBACK -> BOOL {
            auto* s = reinterpret_cast<Search*>(p);
            DWORD owner = 0;
            GetWindowThreadProcessId(w, &owner);
            char name[16] = {};
            GetClassNameA(w, name, sizeof name);
            if (owner != s->id || lstrcmpA(name, "#32770") != 0 || !IsWindowVisible(w)) return TRUE;
            s->found = w;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The text of a message box as the screen shows it, read in UTF-16 (a path in
// any script comes back whole) and given in UTF-8.
std::string MessageText(HWND box) {
    std::string text;
    for (HWND w = GetWindow(box, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
        wchar_t name[16] = {};
        GetClassNameW(w, name, 16);
        if (lstrcmpiW(name, L"Static") != 0) continue;
        wchar_t line[2048] = {};
        SendMessageW(w, WM_GETTEXT, 2048, reinterpret_cast<LPARAM>(line));
        if (line[0]) text += Utf8(line);
    }
    return text;
}

// Clicks `button` as a user does and waits until `done` holds. A message box
// that comes instead is read, answered and told as the failure; empty when
// `done` came.
template <class Done>
std::string ClickUntil(const RunningProgram& program, HWND button, Done done) {
    if (!button) return "no such button";
    PostMessageA(button, BM_CLICK, 0, 0);
    HWND box = nullptr;
    if (!WaitUntil([&] { return done() || (box = OpenMessageBox(program)) != nullptr; }, 20000))
        return "nothing came of the click";
    if (!box) return {};
    const std::string text = MessageText(box);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    WaitUntil([&] { return !IsWindow(box); }, 5000);
    return "a message came instead: " + text;
}

// A fresh start's options: the three boxes off, the Normal rate, the CPU load
// in the tray, Fast-Defrag for the rule, and the thresholds at 60 % and 5 %.
constexpr const char* kFreshSettings =
    "[settings]\r\nscheck1=0\r\nscheck2=0\r\nscheck3=0\r\nsoption1=False\r\nsoption2=True\r\n"
    "soption3=False\r\nsoption4=False\r\nsoption5=True\r\nsoption6=True\r\nsoption7=False\r\n"
    "sslider1=60\r\nsslider2=5\r\n";

// The file that a process was started from, in UTF-8, or empty.
std::string ProcessFile(HANDLE process) {
    wchar_t path[MAX_PATH * 2] = {};
    DWORD size = MAX_PATH * 2;
    if (!QueryFullProcessImageNameW(process, 0, path, &size)) return {};
    return Utf8(path);
}

class UnicodeFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(copy.folder().path(), Utf8(folder)) << "the copy is not where the test looks";
        ASSERT_NE(GetFileAttributesW((folder + L"\\zel2.exe").c_str()), INVALID_FILE_ATTRIBUTES) << "no program copy";
    }
    void TearDown() override {
        RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows\\CurrentVersion\\Run", L"Korvane");
        RegDeleteKeyValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Run", L"Korvane");
    }

    const std::wstring folder = ExpectedFolder();
    ProgramCopy copy{kFolderName};
};

TEST_F(UnicodeFolder, SaveDefragPacksAndTheRunValueWorkFromIt) {
    RunningProgram program(copy);
    ASSERT_NE(program.window(), nullptr);

    // Save: the file beside the program, its ASCII bytes as from any folder.
    EXPECT_EQ(ClickUntil(program, program.Find("KorvaneMyButton", "Save"),
                         [&] { return copy.folder().Read("Settings.inf") != "<missing>"; }),
              "");
    EXPECT_EQ(copy.folder().Read("Settings.inf"), kFreshSettings);

    // "Launch at Windows startup": the exact path in quotes, as UTF-16 REG_SZ.
    HWND launch = program.Find("Button", "Launch at Windows startup");
    EXPECT_EQ(ClickUntil(program, launch, [] { return RunValue() != L"<none>"; }), "");
    EXPECT_EQ(Utf8(RunValue()), Utf8(L"\"" + folder + L"\\zel2.exe\""));
    EXPECT_EQ(ClickUntil(program, launch, [] { return RunValue() == L"<none>"; }), "") << "the entry stays";

    // "Defrag": the purge tool below this folder runs.
    std::vector<DWORD> tools;
    EXPECT_EQ(ClickUntil(program, program.Find("KorvaneMyButton", "Defrag"),
                         [&] { return !(tools = e2e::ChildProcesses(program.id(), "zelram.exe")).empty(); }),
              "");
    if (!tools.empty()) {
        win32::UniqueHandle tool(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, tools[0]));
        ASSERT_TRUE(tool);
        EXPECT_EQ(ProcessFile(tool.get()), Utf8(folder + L"\\Data\\zelram.exe"));
        EXPECT_EQ(WaitForSingleObject(tool.get(), 60000), WAIT_OBJECT_0) << "the purge tool does not end";
        if (WaitForSingleObject(tool.get(), 0) != WAIT_OBJECT_0) TerminateProcess(tool.get(), 1);
    }

    // Apply and Restore: the editor imports the files from this folder.
    ASSERT_NE(e2e::ValuesNotAsIn(copy, "weboost2kXp.reg"), std::vector<std::string>{})
        << "the registry holds the pack already: Apply would prove nothing";
    // Boost.inf is written last, once the pack's state shows.
    const auto boostHolds = [&](const char* line) {
        return copy.folder().Read("Boost.inf").find(line) != std::string::npos;
    };
    EXPECT_EQ(ClickUntil(program, PackButton(program, "Internet Acceleration", "Apply", true),
                         [&] { return boostHolds("scheck7=1\r\n"); }),
              "");
    EXPECT_EQ(e2e::WaitForImport(copy, "weboost2kXp.reg"), std::vector<std::string>{});
    EXPECT_EQ(ClickUntil(program, PackButton(program, "Internet Acceleration", "Restore", true),
                         [&] { return boostHolds("scheck7=0\r\n"); }),
              "");
    EXPECT_EQ(e2e::WaitForImport(copy, "weboost2kXpundo.reg"), std::vector<std::string>{});

    // A message that names a file of this folder shows its name as it is.
    ASSERT_TRUE(DeleteFileW((folder + L"\\Data\\lanboost2k.reg").c_str()));
    EXPECT_EQ(ClickUntil(program, PackButton(program, "LAN Optimizer", "Apply", true), [] { return false; }),
              "a message came instead: The file \"" + Utf8(folder) +
                  "\\Data\\lanboost2k.reg\" was not found.\r\nLAN Optimizer for Windows 2k/XP was left as it was.");
}

}  // namespace
