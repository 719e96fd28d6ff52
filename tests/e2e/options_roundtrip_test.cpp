// The options of the real program across a restart: chosen on the Program
// Options panel, saved with its Save button, found again by the next start;
// "Launch at Windows startup" writes and removes the Run value at once.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "tests/e2e/program_driver.h"
#include "win32/registry_key.h"

namespace {

using e2e::ProgramCopy;
using e2e::RunningProgram;

std::string RunValue() {
    win32::RegistryKey key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion\\Run", 0, KEY_QUERY_VALUE,
                      key.Receive()) != ERROR_SUCCESS)
        return "<none>";
    // The buffer is zeroed so the returned text ends at the first NUL even when the stored string
    // carries no terminator of its own.
    char data[1024] = {};
    DWORD size = sizeof data;
    if (RegQueryValueExA(key.get(), "Korvane", nullptr, nullptr, reinterpret_cast<BYTE*>(data), &size) !=
        ERROR_SUCCESS)
        return "<none>";
    return data;
}

// Only BST_CHECKED counts; an indeterminate box reads as unchecked.
bool Checked(HWND button) { return SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }

// The two threshold sliders of the Program Options panel, RAM first.
struct Sliders {
    HWND ram = nullptr, cpu = nullptr;
};
// Takes the first two trackbars met among the main window's descendants and orders them by their
// screen tops.
Sliders FindSliders(const RunningProgram& program) {
    HWND found[2] = {};
    EnumChildWindows(
        program.window(),
        [](HWND w, LPARAM p) CALLBACK -> BOOL {
            char name[64] = {};
            GetClassNameA(w, name, sizeof name);
            auto* f = reinterpret_cast<HWND*>(p);
            // The first trackbar found goes into f[0] and the second into f[1].
            if (lstrcmpiA(name, TRACKBAR_CLASSA) == 0) (f[0] ? f[1] : f[0]) = w;
            // Enumeration stops as soon as a second trackbar is stored, so any later trackbar is
            // never looked at.
            return !f[1];
        },
        reinterpret_cast<LPARAM>(found));
    // The RAM slider is the upper one.
    RECT a{}, b{};
    GetWindowRect(found[0], &a);
    GetWindowRect(found[1], &b);
    // Smaller top means higher on screen; on equal tops the enumeration order decides, the first
    // found becoming ram.
    return a.top <= b.top ? Sliders{found[0], found[1]} : Sliders{found[1], found[0]};
}

TEST(OptionsAcrossARestart, SavedChoicesComeBackAndTheRunValueFollowsTheBox) {
    ProgramCopy copy("Korvane Options");
    // Only Boost.inf is seeded, so Settings.inf does not exist yet. Both cache keys are set, and
    // the later check of Turbo over Fast rests on soptionC4 outweighing soptionC2.
    copy.folder().Write("Boost.inf", "[settings]\r\nscheck4=1\r\nsoptionC2=True\r\nsoptionC4=True\r\n");
    {
        RunningProgram program(copy);
        ASSERT_NE(program.window(), nullptr);
        HWND launch = program.Find("Button", "Launch at Windows startup");
        ASSERT_NE(launch, nullptr);
        // SendMessage returns only after the program has handled the click, so the Run value can
        // be read at once with no wait.
        SendMessageA(launch, BM_CLICK, 0, 0);
        EXPECT_TRUE(Checked(launch));
        // The value must equal the copied exe path wrapped in double quotes, exactly as Quoted
        // builds it.
        EXPECT_EQ(RunValue(), e2e::Quoted(copy.Exe()));

        SendMessageA(program.Find("Button", "Activate Automatic Defrag"), BM_CLICK, 0, 0);
        SendMessageA(program.Find("Button", "High"), BM_CLICK, 0, 0);
        SendMessageA(program.Find("Button", "RAM Meter"), BM_CLICK, 0, 0);
        SendMessageA(program.Find("Button", "with Normal Defrag"), BM_CLICK, 0, 0);
        const Sliders sliders = FindSliders(program);
        ASSERT_NE(sliders.cpu, nullptr);
        // MoveSlider sets the position and then sends TB_ENDTRACK, so the program takes it as a
        // finished drag. The values 77 and 23 reappear as sslider1 and sslider2 in the saved file.
        RunningProgram::MoveSlider(sliders.ram, 77);
        RunningProgram::MoveSlider(sliders.cpu, 23);
        HWND save = program.Find("KorvaneMyButton", "Save");
        ASSERT_NE(save, nullptr);
        SendMessageA(save, BM_CLICK, 0, 0);
        // The whole file is compared byte for byte, so key order, CRLF line ends and True/False
        // spelling all matter.
        EXPECT_EQ(copy.folder().Read("Settings.inf"),
                  "[settings]\r\nscheck1=1\r\nscheck2=1\r\nscheck3=0\r\nsoption1=False\r\nsoption2=False\r\n"
                  "soption3=True\r\nsoption4=True\r\nsoption5=False\r\nsoption6=False\r\nsoption7=True\r\n"
                  "sslider1=77\r\nsslider2=23\r\n");
        // The process must have fully ended before the next start, so that the second run reads
        // the saved file rather than racing the first.
        ASSERT_TRUE(program.Close());
    }
    // Removed by hand while the program was away: the next start writes it again.
    RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion\\Run", "Korvane");
    {
        RunningProgram program(copy);
        ASSERT_NE(program.window(), nullptr);
        // window() returns only after start-up is over, so any rewrite of the Run value at start
        // has already happened.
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
        // The graphs' captions show the span of the high update rate.
        EXPECT_NE(program.Find("Static", "CPU load / 30 sec."), nullptr);
        EXPECT_NE(program.Find("Static", "RAM load / 30 sec."), nullptr);
        // The tweak-pack states: the cache level of the later key.
        EXPECT_TRUE(Checked(program.Find("Button", "Turbo")));
        EXPECT_FALSE(Checked(program.Find("Button", "Fast")));

        SendMessageA(launch, BM_CLICK, 0, 0);
        EXPECT_EQ(RunValue(), "<none>");
        ASSERT_TRUE(program.Close());
    }
}

// The other choice of every control than the test above: the state a user
// leaves behind when hiding the program at startup.
TEST(OptionsAcrossARestart, HiddenAtStartupEveryOtherChoiceComesBack) {
    ProgramCopy copy("Korvane Options Hidden");
    // Seeds the state the first test saved, minus scheck1 and the keys that were 0 or False; those
    // absent keys leave the launch box unchecked, as checked later.
    copy.folder().Write("Settings.inf",
                        "[settings]\r\nscheck2=1\r\nsoption3=True\r\nsoption4=True\r\nsoption7=True\r\n"
                        "sslider1=77\r\nsslider2=23\r\n");
    {
        RunningProgram program(copy);
        ASSERT_NE(program.window(), nullptr);
        EXPECT_TRUE(Checked(program.Find("Button", "Activate Automatic Defrag")));
        // The sliders first: switching automatic purging off disables them.
        const Sliders sliders = FindSliders(program);
        ASSERT_NE(sliders.cpu, nullptr);
        // The sliders must move while still enabled; their labels update immediately to "90 %" and
        // "50 %".
        RunningProgram::MoveSlider(sliders.ram, 90);
        RunningProgram::MoveSlider(sliders.cpu, 50);
        EXPECT_NE(program.Find("Static", "90 %"), nullptr);
        EXPECT_NE(program.Find("Static", "50 %"), nullptr);
        SendMessageA(program.Find("Button", "Activate Automatic Defrag"), BM_CLICK, 0, 0);
        // Both sliders grey out when automatic defrag is turned off; the restart keeps the RAM
        // slider disabled as well.
        EXPECT_FALSE(IsWindowEnabled(sliders.ram));
        EXPECT_FALSE(IsWindowEnabled(sliders.cpu));
        SendMessageA(program.Find("Button", "Hide at startup"), BM_CLICK, 0, 0);
        SendMessageA(program.Find("Button", "Low"), BM_CLICK, 0, 0);
        SendMessageA(program.Find("Button", "CPU Meter"), BM_CLICK, 0, 0);
        SendMessageA(program.Find("Button", "with Fast-Defrag"), BM_CLICK, 0, 0);
        // Choosing Low widens the graph caption to 90 seconds, against 30 with High.
        EXPECT_NE(program.Find("Static", "CPU load / 90 sec."), nullptr);

        SendMessageA(program.Find("KorvaneMyButton", "Save"), BM_CLICK, 0, 0);
        EXPECT_EQ(copy.folder().Read("Settings.inf"),
                  "[settings]\r\nscheck1=0\r\nscheck2=0\r\nscheck3=1\r\nsoption1=True\r\nsoption2=False\r\n"
                  "soption3=False\r\nsoption4=False\r\nsoption5=True\r\nsoption6=True\r\nsoption7=False\r\n"
                  "sslider1=90\r\nsslider2=50\r\n");
        // The notice must be visible right after the synchronous click and must close itself
        // within 10 s.
        HWND saved = program.Find("KorvaneSaveOk", "Options have been Saved!");
        EXPECT_TRUE(saved && IsWindowVisible(saved)) << "no notice of the save";
        EXPECT_TRUE(e2e::WaitUntil([&] { return !IsWindow(saved); }, 10000)) << "the notice stays";
        ASSERT_TRUE(program.Close());
    }
    // Left outside any block, so the destructor checks for unhandled errors and closes the program
    // at the test's end. Start::Hidden makes the start wait on the splash rather than on a visible
    // main window.
    RunningProgram program(copy, e2e::Start::Hidden);
    ASSERT_NE(program.window(), nullptr);
    EXPECT_FALSE(IsWindowVisible(program.window()));
    EXPECT_TRUE(Checked(program.Find("Button", "Hide at startup")));
    EXPECT_FALSE(Checked(program.Find("Button", "Launch at Windows startup")));
    EXPECT_FALSE(Checked(program.Find("Button", "Activate Automatic Defrag")));
    EXPECT_TRUE(Checked(program.Find("Button", "Low")));
    EXPECT_FALSE(Checked(program.Find("Button", "High")));
    EXPECT_TRUE(Checked(program.Find("Button", "CPU Meter")));
    EXPECT_FALSE(Checked(program.Find("Button", "RAM Meter")));
    EXPECT_TRUE(Checked(program.Find("Button", "with Fast-Defrag")));
    EXPECT_FALSE(Checked(program.Find("Button", "with Normal Defrag")));
    const Sliders sliders = FindSliders(program);
    // The positions saved as 90 and 50 are restored on the trackbars themselves, not only in their
    // labels.
    EXPECT_EQ(SendMessageA(sliders.ram, TBM_GETPOS, 0, 0), 90);
    EXPECT_EQ(SendMessageA(sliders.cpu, TBM_GETPOS, 0, 0), 50);
    EXPECT_FALSE(IsWindowEnabled(sliders.ram));
    EXPECT_NE(program.Find("Static", "90 %"), nullptr);
    EXPECT_NE(program.Find("Static", "50 %"), nullptr);
    EXPECT_NE(program.Find("Static", "CPU load / 90 sec."), nullptr);
    EXPECT_EQ(RunValue(), "<none>");
}

}  // namespace
