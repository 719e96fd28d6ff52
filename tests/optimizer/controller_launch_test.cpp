// The normal purge starts the real program file below the program folder:
// by its full path, hidden, with no arguments, in a hidden console of its
// own, also from a folder with blanks;
// a tool that is not there is logged and told with the system's reason.
#include <windows.h>

#include <fstream>
#include <string>

#include "tests/optimizer/controller_fixture.h"
#include "tests/support/temp_folder.h"

namespace optimizer::testing {
namespace {

// A fresh program folder with the stand-in tool as Data\zelram.exe; removed afterwards.
class ProgramFolderCopy {
public:
    explicit ProgramFolderCopy(const std::string& name) : folder_(name) {
        CreateDirectoryA((folder() + "\\Data").c_str(), nullptr);
        ok_ = CopyFileA(FAKE_ZELRAM_PATH, tool().c_str(), FALSE) != FALSE;
    }
    ~ProgramFolderCopy() {
        // The folder itself goes with its holder, once it is empty.
        DeleteFileA(tool().c_str());
        DeleteFileA(record().c_str());
        RemoveDirectoryA((folder() + "\\Data").c_str());
    }
    bool ok() const { return ok_; }
    const std::string& folder() const { return folder_.path(); }
    std::string tool() const { return folder() + "\\Data\\zelram.exe"; }
    std::string record() const { return folder() + "\\Data\\started.txt"; }

    // What the tool wrote once started, waiting for it as long as a slow machine may need.
    struct Record {
        std::string commandLine;
        unsigned long flags = 0;
        unsigned show = 99;
        int console = -1, consoleShown = -1;  // a console window of its own, and on screen
    };
    bool WaitForRecord(Record& r) const {
        for (int i = 0; i < 600 && GetFileAttributesA(record().c_str()) == INVALID_FILE_ATTRIBUTES; ++i) Sleep(50);
        std::ifstream in(record());
        if (!std::getline(in, r.commandLine)) return false;
        in >> r.flags >> r.show >> r.console >> r.consoleShown;
        return static_cast<bool>(in);
    }

private:
    testsupport::TempFolder folder_;
    bool ok_ = false;
};

// The real program start, from the given program folder; the test's clock.
class LaunchTest : public ControllerTest {
protected:
    ControllerSeams RealStarts(const ProgramFolderCopy& program) {
        ControllerSeams seams;
        seams.clock = &clock;
        seams.messages = &messages;
        seams.yield = [] {};
        seams.programFolder = [folder = program.folder()] { return folder; };
        return seams;
    }
};

TEST_F(LaunchTest, DefragStartsTheToolBelowTheProgramFolderHiddenWithoutArguments) {
    for (const char* name : {"KorvaneLaunch", "Korvane Launch With Blanks"}) {
        ProgramFolderCopy program(name);
        ASSERT_TRUE(program.ok()) << name;
        Controller real(*window, RealStarts(program));
        real.MyDefrag_Click();

        ProgramFolderCopy::Record r;
        ASSERT_TRUE(program.WaitForRecord(r)) << name;
        std::string quoted = program.tool();
        quoted.insert(quoted.begin(), '"');
        quoted.push_back('"');
        EXPECT_EQ(r.commandLine, quoted) << name;
        EXPECT_TRUE(r.flags & STARTF_USESHOWWINDOW) << name;
        EXPECT_EQ(r.show, static_cast<unsigned>(SW_HIDE)) << name;
        // Its report goes to a console of its own, which no one sees.
        EXPECT_EQ(r.console, 1) << name << ": no console window of its own";
        EXPECT_EQ(r.consoleShown, 0) << name << ": its console is on screen";
        EXPECT_TRUE(real.state().DefragBusy);
        EXPECT_EQ(window->Named<optimizer::ListBox>("ListMonitor").ListCount(), 1) << "no failure line";
        window->Named<optimizer::ListBox>("ListMonitor").Clear();
    }
}

TEST_F(LaunchTest, MissingToolIsLoggedWithTheSystemsReason) {
    ProgramFolderCopy program("KorvaneNoTool");
    DeleteFileA(program.tool().c_str());
    Controller real(*window, RealStarts(program));
    real.MyDefrag_Click();
    const auto lines = Log();
    ASSERT_EQ(lines.size(), 2u);
    const std::string start = "14:03:07     Defrag could not start " + program.tool() + ": ";
    EXPECT_EQ(lines[1].rfind(start, 0), 0u) << lines[1];
    EXPECT_GT(lines[1].size(), start.size()) << "a reason follows";
    EXPECT_TRUE(real.state().DefragBusy);
    // The user who clicked is told, with the same reason.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "Korvane could not start the purge tool \"" + program.tool() + "\": " + lines[1].substr(start.size()));
    EXPECT_EQ(messages.shown[0].caption, "Korvane2");
}

}  // namespace
}  // namespace optimizer::testing
