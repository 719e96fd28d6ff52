// The options of the real program across a restart: chosen on the Program
// Options panel, saved with its Save button, found again by the next start;
// "Launch at Windows startup" writes and removes the Run value at once.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "program_driver.h"
#include "registry_key.h"

namespace {

using e2e::ProgramCopy;
using e2e::RunningProgram;

std::string RunValue() {
    win32::RegistryKey key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion\\Run", 0, KEY_QUERY_VALUE,
                      key.Receive()) != ERROR_SUCCESS)
        return "<none>";
    char data[1024] = {};
    DWORD size = sizeof data;
    if (RegQueryValueExA(key.get(), "Korvane", nullptr, nullptr, reinterpret_cast<BYTE*>(data), &size) !=
        ERROR_SUCCESS)
        return "<none>";
    return data;
}

bool Checked(HWND button) { return SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }

TEST(OptionsAcrossARestart, SavedChoicesComeBackAndTheRunValueFollowsTheBox) {
    ProgramCopy copy("Korvane Options");
    copy.folder().Write("Boost.inf", "[settings]\r\nscheck4=1\r\nsoptionC2=True\r\nsoptionC4=True\r\n");
    {
        RunningProgram program(copy);
        ASSERT_NE(program.window(), nullptr);
        HWND launch = program.Find("Button", "Launch at Windows startup");
        ASSERT_NE(launch, nullptr);
        SendMessageA(launch, BM_CLICK, 0, 0);
        EXPECT_TRUE(Checked(launch));
        EXPECT_EQ(RunValue(), e2e::Quoted(copy.Exe()));

        SendMessageA(program.Find("Button", "Activate Automatic Defrag"), BM_CLICK, 0, 0);
        SendMessageA(program.Find("Button", "High"), BM_CLICK, 0, 0);
        SendMessageA(program.Find("Button", "RAM Meter"), BM_CLICK, 0, 0);
        SendMessageA(program.Find("Button", "with Normal Defrag"), BM_CLICK, 0, 0);
        HWND sliders[2] = {};
        EnumChildWindows(
            program.window(),
            [](HWND w, LPARAM p) -> BOOL {
                char name[64] = {};
                GetClassNameA(w, name, sizeof name);
                auto* found = reinterpret_cast<HWND*>(p);
                if (lstrcmpiA(name, TRACKBAR_CLASSA) == 0) (found[0] ? found[1] : found[0]) = w;
                return !found[1];
            },
            reinterpret_cast<LPARAM>(sliders));
        ASSERT_NE(sliders[1], nullptr);
        RunningProgram::MoveSlider(sliders[0], 77);
        RunningProgram::MoveSlider(sliders[1], 23);
        HWND save = program.Find("KorvaneMyButton", "Save");
        ASSERT_NE(save, nullptr);
        SendMessageA(save, BM_CLICK, 0, 0);
        EXPECT_EQ(copy.folder().Read("Settings.inf"),
                  "[settings]\r\nscheck1=1\r\nscheck2=1\r\nscheck3=0\r\nsoption1=False\r\nsoption2=False\r\n"
                  "soption3=True\r\nsoption4=True\r\nsoption5=False\r\nsoption6=False\r\nsoption7=True\r\n"
                  "sslider1=77\r\nsslider2=23\r\n");
        ASSERT_TRUE(program.Close());
    }
    // Removed by hand while the program was away: the next start writes it again.
    RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion\\Run", "Korvane");
    {
        RunningProgram program(copy);
        ASSERT_NE(program.window(), nullptr);
        EXPECT_EQ(RunValue(), e2e::Quoted(copy.Exe()));
        HWND launch = program.Find("Button", "Launch at Windows startup");
        EXPECT_TRUE(Checked(launch));
        EXPECT_TRUE(Checked(program.Find("Button", "Activate Automatic Defrag")));
        EXPECT_FALSE(Checked(program.Find("Button", "Hide at startup")));
        EXPECT_TRUE(Checked(program.Find("Button", "High")));
        EXPECT_FALSE(Checked(program.Find("Button", "Normal")));
        EXPECT_TRUE(Checked(program.Find("Button", "RAM Meter")));
        EXPECT_TRUE(Checked(program.Find("Button", "with Normal Defrag")));
        EXPECT_FALSE(Checked(program.Find("Button", "with Fast-Defrag")));
        // The slider labels show the loaded thresholds.
        EXPECT_NE(program.Find("Static", "77 %"), nullptr);
        EXPECT_NE(program.Find("Static", "23 %"), nullptr);
        // The tweak-pack states: the cache level of the later key.
        EXPECT_TRUE(Checked(program.Find("Button", "Turbo")));
        EXPECT_FALSE(Checked(program.Find("Button", "Fast")));

        SendMessageA(launch, BM_CLICK, 0, 0);
        EXPECT_EQ(RunValue(), "<none>");
        ASSERT_TRUE(program.Close());
    }
}

}  // namespace
