// Whole-file writes that never leave a file cut short.
#include "file_replace.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "temp_folder.h"

namespace store {
namespace {

using testsupport::TempFolder;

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
    HANDLE held = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    std::string error;
    EXPECT_FALSE(ReplaceFileContents(path, "[settings]\r\n", error));
    EXPECT_FALSE(error.empty());
    CloseHandle(held);
    EXPECT_EQ(folder.Read("Settings.inf"), old);
    EXPECT_EQ(folder.Read("Settings.inf.new"), "<missing>");
}

TEST(ReplaceFileContents, FolderThatDoesNotExistIsAnError) {
    std::string error;
    EXPECT_FALSE(ReplaceFileContents("C:\\no such folder here\\Settings.inf", "x", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace store
