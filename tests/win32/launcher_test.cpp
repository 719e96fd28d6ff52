// The real program start behind the launcher seam: a stand-in tool started
// from a folder whose name holds blanks writes back the command line it got
// and how its window was to be shown; the system's registry editor started on
// a pack file the product's way imports it into this prefix's registry; a
// program that is not there fails with the system's own words.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <string>

#include "tests/support/temp_folder.h"
#include "tweaks/regedit_command.h"
#include "win32/process_launcher.h"

namespace {

using win32::SystemProcessLauncher;

std::string Quoted(std::string text) {
    text.insert(text.begin(), '"');
    text.push_back('"');
    return text;
}

// The stand-in tool copied as "Launch Probe.exe" into a fresh folder with blanks.
class ProbeFolder {
public:
    ProbeFolder() : folder_("Korvane Launch Probe") {
        ok_ = CopyFileA(FAKE_ZELRAM_PATH, probe().c_str(), FALSE) != FALSE;
    }
    bool ok() const { return ok_; }
    std::string probe() const { return folder_.File("Launch Probe.exe"); }
    std::string record() const { return folder_.File("started.txt"); }
    const testsupport::TempFolder& folder() const { return folder_; }

    struct Record {
        std::string commandLine;
        unsigned long flags = 0;
        unsigned show = 99;
    };
    // What the probe wrote once started, waiting as long as a slow machine may need.
    bool WaitForRecord(Record& r) const {
        for (int i = 0; i < 600 && GetFileAttributesA(record().c_str()) == INVALID_FILE_ATTRIBUTES; ++i) Sleep(50);
        std::ifstream in(record());
        if (!std::getline(in, r.commandLine)) return false;
        in >> r.flags >> r.show;
        return static_cast<bool>(in);
    }

private:
    testsupport::TempFolder folder_;
    bool ok_ = false;
};

struct LaunchCase {
    const char* what;
    bool plainStart;    // Start(path) rather than StartProcess with a command line of its own
    const char* tail;   // what follows the quoted program on the command line
    int showCommand;
};

const LaunchCase kLaunches[] = {
    {"the purge tool's start", true, "", SW_HIDE},
    {"a pack's start", false, R"( /s "C:\Program Files\Korvane Test\Data\pack with blanks.reg")", SW_SHOWNORMAL},
    {"minimised without activation", false, "", SW_SHOWMINNOACTIVE},
};

TEST(SystemProcessLauncher, StartsTheProgramWithTheExactCommandLineAndShowCommand) {
    ProbeFolder folder;
    ASSERT_TRUE(folder.ok()) << "no probe at " << FAKE_ZELRAM_PATH;
    for (const LaunchCase& c : kLaunches) {
        DeleteFileA(folder.record().c_str());
        const std::string expected = Quoted(folder.probe()) + c.tail;
        std::string error;
        const win32::UniqueHandle process =
            c.plainStart ? SystemProcessLauncher::Instance().Start(folder.probe(), c.showCommand, error)
                         : SystemProcessLauncher::Instance().StartProcess(folder.probe(), expected, c.showCommand, error);
        ASSERT_TRUE(process) << c.what << ": " << error;
        EXPECT_EQ(error, "") << c.what;

        ProbeFolder::Record r;
        ASSERT_TRUE(folder.WaitForRecord(r)) << c.what << ": the probe never wrote " << folder.record();
        EXPECT_EQ(r.commandLine, expected) << c.what;
        EXPECT_TRUE(r.flags & STARTF_USESHOWWINDOW) << c.what << ": the show command is not marked as given";
        EXPECT_EQ(r.show, static_cast<unsigned>(c.showCommand)) << c.what;
        // The handle given back is the probe's own process: it ends when the probe does.
        EXPECT_EQ(WaitForSingleObject(process.get(), 30000), WAIT_OBJECT_0) << c.what;
    }
}

TEST(SystemProcessLauncher, AProgramThatIsNotThereFailsWithTheSystemsReason) {
    ProbeFolder folder;
    const std::string missing = folder.folder().File("No Such Tool.exe");
    std::string error;
    EXPECT_FALSE(SystemProcessLauncher::Instance().Start(missing, SW_HIDE, error));
    // Wine's words; Windows says "The system cannot find the file specified."
    EXPECT_EQ(error, "File not found.");
}

// The registry value the pack file below writes, or "-" when absent.
std::string ImportedText() {
    char text[256] = {};
    DWORD size = sizeof text;
    if (RegGetValueA(HKEY_CURRENT_USER, "Software\\Korvane Launcher Test", "Imported", RRF_RT_REG_SZ, nullptr, text,
                     &size) != ERROR_SUCCESS)
        return "-";
    return text;
}

TEST(RegistryEditor, ImportsAPackFileFromAFolderWithBlanksStartedTheProductsWay) {
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Korvane Launcher Test");
    const tweaks::RegeditCommand regedit = tweaks::BuildRegeditCommand();
    ASSERT_NE(GetFileAttributesA(regedit.program.c_str()), INVALID_FILE_ATTRIBUTES)
        << "no registry editor at " << regedit.program;

    testsupport::TempFolder folder("Korvane Pack Import");
    const std::string file = folder.Write("pack with blanks.reg",
                                          "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Korvane Launcher Test]\r\n"
                                          "\"Imported\"=\"from a folder with blanks\"\r\n\r\n");
    std::string error;
    ASSERT_TRUE(SystemProcessLauncher::Instance().StartProcess(regedit.program, tweaks::PackCommandLine(regedit, file),
                                                               SW_SHOWNORMAL, error))
        << error;
    // The editor runs on its own and says nothing: the registry tells.
    std::string imported = "-";
    for (int i = 0; i < 400 && (imported = ImportedText()) == "-"; ++i) Sleep(50);
    EXPECT_EQ(imported, "from a folder with blanks") << "not imported by " << tweaks::PackCommandLine(regedit, file);
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Korvane Launcher Test");
}

}  // namespace
