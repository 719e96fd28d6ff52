// Whole-file writes that never leave a file cut short.
#include "store/file_replace.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "tests/support/failing_file_steps.h"
#include "tests/support/folder_names.h"
#include "tests/support/system_text.h"
#include "tests/support/temp_folder.h"

namespace store {
namespace {

using testsupport::FolderNames;
using testsupport::OneStepFails;
using testsupport::kFailingSteps;
using testsupport::Step;
using testsupport::StepCase;
using testsupport::SystemText;
using testsupport::TempFolder;

// Writing twice to one path shows that a shorter second write leaves no tail of the first.
// "<missing>" stands here for an absent file, so the last check means no Settings.inf.new is left
// after a success.
TEST(ReplaceFileContents, WritesExactlyTheBytesAndLeavesNothingBeside) {
    TempFolder folder("KorvaneReplace");
    const std::string path = folder.File("Settings.inf");
    std::string error;
    const std::string bytes = "[settings]\r\nscheck1=0\r\n";
    ASSERT_TRUE(ReplaceFileContents(path, bytes, error)) << error;
    EXPECT_EQ(folder.Read("Settings.inf"), bytes);
    ASSERT_TRUE(ReplaceFileContents(path, "shorter\r\n", error)) << error;
    EXPECT_EQ(folder.Read("Settings.inf"), "shorter\r\n");
    EXPECT_EQ(folder.Read("Settings.inf.new"), "<missing>");
}

TEST(ReplaceFileContents, FileHeldOpenWithoutSharingStaysAsItWas) {
    TempFolder folder("KorvaneReplaceHeld");
    const std::string old = "[settings]\r\nscheck2=1\r\n";
    const std::string path = folder.Write("Settings.inf", old);
    // Share mode 0 refuses every other open of the file while this handle lives. The replace must
    // then fail with a message, keep the old bytes and leave no temporary file.
    HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    std::string error;
    EXPECT_FALSE(ReplaceFileContents(path, "[settings]\r\n", error));
    EXPECT_FALSE(error.empty());
    CloseHandle(held);
    EXPECT_EQ(folder.Read("Settings.inf"), old);
    EXPECT_EQ(folder.Read("Settings.inf.new"), "<missing>");
}

// A path whose folder is absent must fail with a non-empty message rather than create anything.
TEST(ReplaceFileContents, FolderThatDoesNotExistIsAnError) {
    std::string error;
    EXPECT_FALSE(ReplaceFileContents("C:\\no such folder here\\Settings.inf", "x", error));
    EXPECT_FALSE(error.empty());
}

// ---- One step at a time failing ----

const std::string kOld = "[settings]\r\nscheck2=1\r\nsslider1=75\r\n";
const std::string kNew =
    "[settings]\r\nscheck1=0\r\nscheck2=0\r\nscheck3=1\r\nsoption1=False\r\nsoption2=True\r\nsoption3=False\r\n";

TEST(ReplaceFileContents, FlushesTheTemporaryFileBeforeItTakesThePlaceOfTheOld) {
    TempFolder folder("KorvaneReplaceSteps");
    const std::string path = folder.Write("Settings.inf", kOld);
    OneStepFails steps;
    std::string error;
    // OneStepFails records each file step it is asked to do. With no failing step set, the
    // expected order is: create the temporary file, write all of kNew in one call, flush, and only
    // then replace the old file.
    ASSERT_TRUE(ReplaceFileContents(path, kNew, error, steps)) << error;
    EXPECT_EQ(steps.calls, (std::vector<std::string>{"create Settings.inf.new", "write " + std::to_string(kNew.size()),
                                                     "flush", "replace Settings.inf.new > Settings.inf"}));
    EXPECT_EQ(folder.Read("Settings.inf"), kNew);
    // After a success the folder holds Settings.inf and nothing else.
    EXPECT_EQ(FolderNames(folder.path()), (std::vector<std::string>{"Settings.inf"}));
}

class FailingStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(FailingStep, LeavesTheOldFileAndNothingElseAndSaysWhy) {
    const StepCase& c = GetParam();
    // A case gives either a fixed reason text or a system error code; for a code, the system's
    // text for it is the message the replace must report.
    const std::string reason = c.reason ? c.reason : SystemText(c.code);
    ASSERT_FALSE(reason.empty());
    // With an old file to keep; with none, where none must appear; and with a
    // temporary file left by a save that never ended, which the new one reuses.
    for (const char* before : {"old file", "no file", "stale temporary file"}) {
        SCOPED_TRACE(before);
        TempFolder folder("KorvaneReplaceStep");
        const std::string path = folder.File("Settings.inf");
        std::vector<std::string> left;
        if (std::string(before) == "old file") {
            folder.Write("Settings.inf", kOld);
            left = {"Settings.inf"};
        } else if (std::string(before) == "stale temporary file") {
            folder.Write("Settings.inf.new", "[settings]\r\nscheck");
        }
        OneStepFails steps;
        // Only the step named by the case fails, with the case's code; every other step is
        // expected to run as usual.
        steps.failing = c.failing;
        steps.code = c.code;
        std::string error;
        EXPECT_FALSE(ReplaceFileContents(path, kNew, error, steps));
        EXPECT_EQ(error, reason);
        // Only a failing create leaves the stale temporary file where it was. After any other
        // failing step the folder holds the old file, or nothing at all.
        if (c.failing == Step::Create && std::string(before) == "stale temporary file") left = {"Settings.inf.new"};
        EXPECT_EQ(FolderNames(folder.path()), left);
        // The old file's bytes are checked only in the case where one was written first.
        if (!left.empty() && left[0] == "Settings.inf") {
            EXPECT_EQ(folder.Read("Settings.inf"), kOld);
        }
    }
}

// Each instance takes its case's name, so a failure names the step that was made to fail.
INSTANTIATE_TEST_SUITE_P(
    Steps, FailingStep,
    ::testing::ValuesIn(kFailingSteps),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace store
