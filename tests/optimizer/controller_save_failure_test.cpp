// A Save that the file system refuses, through the optimizer window's Save
// button, with real refusals the test folder can be made to give: the user
// reads the whole message with the file and the system's reason, sees no
// notice and hears no beep, and whatever stood in the way is left as it was.
// Once the obstacle is gone, the next Save works as usual.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/optimizer/controller_fixture.h"
#include "tests/optimizer/raise_event.h"
#include "tests/support/failing_file_steps.h"
#include "tests/support/folder_names.h"
#include "tests/support/system_text.h"
#include "tests/support/temp_folder.h"

namespace optimizer::testing {
namespace {

using testsupport::FolderNames;
using testsupport::ReadFileBytes;
using testsupport::OneStepFails;
using testsupport::kFailingSteps;
using testsupport::Step;
using testsupport::StepCase;
using testsupport::SystemText;
using testsupport::TempFolder;

const std::string kOld = "[settings]\r\nscheck2=1\r\nsslider1=75\r\n";
constexpr const char* kDefaultSettings =
    "[settings]\r\nscheck1=0\r\nscheck2=0\r\nscheck3=0\r\nsoption1=False\r\nsoption2=True\r\nsoption3=False\r\n"
    "soption4=False\r\nsoption5=True\r\nsoption6=True\r\nsoption7=False\r\nsslider1=60\r\nsslider2=5\r\n";

// What a refused save shows: one message naming the file and the reason, word
// for word, and neither the saved notice nor its beep.
void ExpectRefusal(const FakeMessages& messages, int notices, int beeps, const std::string& path,
                   const std::string& reason) {
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "Korvane could not save \"" + path + "\": " + reason + "\r\nThe file keeps what it held before.");
    EXPECT_EQ(messages.shown[0].caption, "Korvane2");
    EXPECT_EQ(messages.shown[0].type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(beeps, 0);
}

// How the test folder is made to refuse the save, and how it is put right.
struct Obstacle {
    const char* name;
    const char* savedIn;                  // the folder Settings.inf is saved in, below the test folder ("" itself)
    DWORD code;                           // the reason the system gives
    std::vector<std::string> leftBehind;  // the test folder's names afterwards
    bool keepsOldFile;                    // Settings.inf is a file that must keep its bytes
    std::function<void(const TempFolder&, std::vector<HANDLE>&)> place;
    std::function<void(const TempFolder&, std::vector<HANDLE>&)> remove;
};

void PrintTo(const Obstacle& o, std::ostream* os) { *os << o.name; }

void MakeFolder(const TempFolder& f, const char* name) { CreateDirectoryA(f.File(name).c_str(), nullptr); }
void RemoveFolder(const TempFolder& f, const char* name) { RemoveDirectoryA(f.File(name).c_str()); }
void CloseAll(std::vector<HANDLE>& held) {
    for (HANDLE h : held) CloseHandle(h);
    held.clear();
}

const Obstacle kObstacles[] = {
    {"FolderIsGone", "gone", ERROR_PATH_NOT_FOUND, {}, false,
     [](const TempFolder&, std::vector<HANDLE>&) {},
     [](const TempFolder& f, std::vector<HANDLE>&) { MakeFolder(f, "gone"); }},
    {"TemporaryNameIsTakenByAFolder", "", ERROR_ACCESS_DENIED, {"Settings.inf", "Settings.inf.new"}, true,
     [](const TempFolder& f, std::vector<HANDLE>&) { MakeFolder(f, "Settings.inf.new"); },
     [](const TempFolder& f, std::vector<HANDLE>&) { RemoveFolder(f, "Settings.inf.new"); }},
    {"TargetIsAFolder", "", ERROR_ACCESS_DENIED, {"Settings.inf"}, false,
     [](const TempFolder& f, std::vector<HANDLE>&) {
         DeleteFileA(f.File("Settings.inf").c_str());
         MakeFolder(f, "Settings.inf");
     },
     [](const TempFolder& f, std::vector<HANDLE>&) { RemoveFolder(f, "Settings.inf"); }},
    {"TargetHeldOpenWithoutSharing", "", ERROR_ACCESS_DENIED, {"Settings.inf"}, true,
     [](const TempFolder& f, std::vector<HANDLE>& held) {
         held.push_back(CreateFileA(f.File("Settings.inf").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0,
                                    nullptr));
     },
     [](const TempFolder&, std::vector<HANDLE>& held) { CloseAll(held); }},
};

class SaveRefused : public ControllerTest, public ::testing::WithParamInterface<Obstacle> {
protected:
    TempFolder folder{"KorvaneSaveRefused"};
    std::vector<HANDLE> held;
    void SetUp() override {
        ControllerTest::SetUp();
        const std::string below = GetParam().savedIn;
        programFolder = below.empty() ? folder.path() : folder.File(below);
    }
    void TearDown() override {
        CloseAll(held);
        ControllerTest::TearDown();
    }
};

TEST_P(SaveRefused, SaysWhichFileAndWhyAndKeepsWhatStoodThere) {
    const Obstacle& o = GetParam();
    const std::string path = programFolder + "\\Settings.inf";
    if (*o.savedIn == '\0') folder.Write("Settings.inf", kOld);
    o.place(folder, held);
    const std::string reason = SystemText(o.code);
    ASSERT_FALSE(reason.empty());

    Raise(*window, "MySalva_Click");

    ASSERT_NO_FATAL_FAILURE(ExpectRefusal(messages, notices, beeper.beeps, path, reason));
    EXPECT_EQ(FolderNames(folder.path()), o.leftBehind);
    o.remove(folder, held);
    if (o.keepsOldFile) {
        EXPECT_EQ(folder.Read("Settings.inf"), kOld);
    }

    // The obstacle gone, the same button saves and confirms as usual.
    Raise(*window, "MySalva_Click");
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(beeper.beeps, 1);
    EXPECT_EQ(ReadFileBytes(path), kDefaultSettings);
    EXPECT_EQ(FolderNames(programFolder), (std::vector<std::string>{"Settings.inf"}));
    if (*o.savedIn) {
        DeleteFileA(path.c_str());
        RemoveDirectoryA(programFolder.c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(Obstacles, SaveRefused, ::testing::ValuesIn(kObstacles),
                         [](const auto& info) { return std::string(info.param.name); });

// Each step of the save failing in turn, as the system would fail it: the
// message the user reads, word for word with the system's reason, and the
// folder as it was.
class SaveStepFails : public ControllerTest, public ::testing::WithParamInterface<StepCase> {
protected:
    TempFolder folder{"KorvaneSaveStep"};
    OneStepFails steps;
    void SetUp() override {
        fileSteps = &steps;
        programFolder = folder.path();
        ControllerTest::SetUp();
    }
};

TEST_P(SaveStepFails, SaysWhichFileAndWhyAndLeavesTheFolderAsItWas) {
    const StepCase& c = GetParam();
    const std::string path = folder.Write("Settings.inf", kOld);
    steps.failing = c.failing;
    steps.code = c.code;
    const std::string reason = c.reason ? c.reason : SystemText(c.code);
    ASSERT_FALSE(reason.empty());

    Raise(*window, "MySalva_Click");

    ASSERT_NO_FATAL_FAILURE(ExpectRefusal(messages, notices, beeper.beeps, path, reason));
    EXPECT_EQ(folder.Read("Settings.inf"), kOld);
    EXPECT_EQ(FolderNames(folder.path()), (std::vector<std::string>{"Settings.inf"}));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SaveStepFails,
    ::testing::ValuesIn(kFailingSteps),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace optimizer::testing
