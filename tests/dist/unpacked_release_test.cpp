// A release as a user gets it: the zip unpacked into a folder whose path holds
// blanks (by unpack-and-run, which names the folder and the zip's architecture),
// its zel2.exe started there with its window and tray icon, its
// Data\zelram.exe run to its final screen.
#include <gtest/gtest.h>
#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/e2e/program_driver.h"
#include "tests/e2e/remote_reading.h"
#include "tests/purge/console_fixture.h"

namespace {

using e2e::RunningProgram;
using zelram::testing::ProgramRun;
using zelram::testing::RunOnScreen;
using zelram::testing::ScreenBuffer;

std::string Environment(const char* name) {
    char value[1024] = {};
    const DWORD n = GetEnvironmentVariableA(name, value, sizeof value);
    return n < sizeof value ? std::string(value, n) : std::string();
}

// The unpacked Korvane folder, and "win64" or "win32".
std::string Folder() { return Environment("KORVANE_UNPACKED"); }
std::string Arch() { return Environment("KORVANE_UNPACKED_ARCH"); }

struct PeHeader {
    std::uint16_t machine = 0;
    std::uint32_t timeStamp = 1;
};

// The machine and time-stamp fields of a program's file header.
PeHeader ReadPeHeader(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<char> bytes(4096);
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    PeHeader header;
    std::uint32_t pe = 0;
    std::memcpy(&pe, bytes.data() + 0x3C, sizeof pe);
    if (file.gcount() < 0x40 || std::uint64_t{pe} + 12 > static_cast<std::uint64_t>(file.gcount()) ||
        std::memcmp(bytes.data() + pe, "PE\0\0", 4) != 0)
        return header;
    std::memcpy(&header.machine, bytes.data() + pe + 4, sizeof header.machine);
    std::memcpy(&header.timeStamp, bytes.data() + pe + 8, sizeof header.timeStamp);
    return header;
}

// Icons whose tip is the program's, as the notification area lists them. The
// taskbar keeps the tip of an icon that went, so only a rise in the count
// tells of a new icon.
long TrayTips() {
    const std::vector<std::string> tips = e2e::NotificationAreaTips();
    return static_cast<long>(std::count_if(tips.begin(), tips.end(), [](const std::string& tip) {
        return tip.rfind("Korvane\rCPU used: ", 0) == 0 && tip.find("\rRAM used: ") != std::string::npos;
    }));
}

std::string Trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

class UnpackedRelease : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(Folder().empty()) << "KORVANE_UNPACKED names no folder";
        ASSERT_TRUE(Arch() == "win64" || Arch() == "win32") << "KORVANE_UNPACKED_ARCH: " << Arch();
    }
    static std::string File(const std::string& name) { return Folder() + "\\" + name; }
};

TEST_F(UnpackedRelease, ProgramsAreOfTheZipsArchitectureWithNoTimeStamp) {
    const std::uint16_t machine = Arch() == "win64" ? 0x8664 : 0x014C;
    for (const char* program : {"zel2.exe", "Data\\zelram.exe"}) {
        const PeHeader header = ReadPeHeader(File(program));
        EXPECT_EQ(header.machine, machine) << program;
        EXPECT_EQ(header.timeStamp, 0u) << program;
    }
}

TEST_F(UnpackedRelease, Zel2ShowsItsWindowAndTrayIconThenEndsOnClose) {
    const long tipsBefore = TrayTips();
    RunningProgram program(File("zel2.exe"), Folder());
    ASSERT_NE(program.window(), nullptr) << "no main window from " << File("zel2.exe");
    EXPECT_EQ(RunningProgram::TextOf(program.window()), "Korvane 2.1.1 beta - by Ostrande");
    EXPECT_TRUE(IsWindowVisible(program.window()));

    // The icon belongs to the picture box that hears its mouse messages, number 1.
    const HWND pic1 = RunningProgram::FindIn(program.window(), "KorvanePictureBox", "Pic1");
    ASSERT_NE(pic1, nullptr);
    EXPECT_TRUE(e2e::WaitUntil([pic1] { return e2e::NotificationAreaHolds(pic1, 1); }, 10000));
    EXPECT_FALSE(e2e::NotificationAreaHolds(pic1, 2)) << "the probe finds icons that are not there";
    EXPECT_TRUE(e2e::WaitUntil([tipsBefore] { return TrayTips() > tipsBefore; }, 10000))
        << "no icon with the program's tip in the notification area";

    EXPECT_TRUE(program.Close()) << "zel2 did not end on its close box";
}

TEST_F(UnpackedRelease, ZelramPurgesAndReportsOnItsConsoleThenEnds) {
    ScreenBuffer screen(0x07, /*inheritable=*/true);
    ASSERT_TRUE(screen.valid());
    const std::string exe = File("Data\\zelram.exe");
    const ProgramRun run = RunOnScreen(screen, exe, e2e::Quoted(exe), Folder().c_str());
    ASSERT_TRUE(run.ended) << run.error;
    EXPECT_EQ(run.exitCode, 0u);

    // The final screen, as the user reads it before it closes.
    EXPECT_EQ(Trimmed(screen.Row(1)), "            ZelRam 2.0 - Korvane memory purge");
    EXPECT_EQ(Trimmed(screen.Row(3)).rfind("  Tot: ", 0), 0u) << screen.Row(3);
    EXPECT_EQ(Trimmed(screen.Row(4)), "  deframmentazione eseguita!");
    EXPECT_EQ(Trimmed(screen.Row(5)).rfind("  Unswap: ", 0), 0u) << screen.Row(5);
    const std::string freeRow = Trimmed(screen.Row(7));
    EXPECT_EQ(freeRow.rfind("  Free: ", 0), 0u) << freeRow;
    EXPECT_EQ(freeRow.substr(freeRow.size() - 2), "Mb") << freeRow;
    EXPECT_EQ(Trimmed(screen.Row(13)), "               Visita www.korvane.example per altri programmi gratuiti!");
}

// The readme as a user reads it, its lines joined into one text.
TEST_F(UnpackedRelease, ReadmeSaysWhatRestoreWritesAndWhereOptionsAreKept) {
    std::ifstream file(File("README.txt"), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(bytes.empty()) << "no README.txt";
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "a line not ended by CR LF at " << i;
        }
        const bool blank = bytes[i] == ' ' || bytes[i] == '\r' || bytes[i] == '\n';
        if (!blank) text += bytes[i];
        else if (!text.empty() && text.back() != ' ') text += ' ';
    }
    for (const char* said : {
             "Restore does not bring back the values you had before Apply: it writes the Windows defaults "
             "(for Cache Boost, the Media level).",
             "Both are kept only where the folder of zel2.exe can be written.",
             "Any folder will do, whatever the script of its name.",
             "One purge at a time: while one runs, the purge buttons and the tray menu's purge entries are greyed,",
             "A purge you asked for that cannot start tells you why in a message;",
             "With \"Hide at startup\" ticked the window never shows at start, not even for a moment:",
         })
        EXPECT_NE(text.find(said), std::string::npos) << said;
    EXPECT_EQ(text.find("previous values"), std::string::npos) << "Restore does not put the previous values back";
}

}  // namespace
