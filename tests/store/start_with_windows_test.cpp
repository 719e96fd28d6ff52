// The start-with-Windows entry in the test prefix's real registry.
#include "store/start_with_windows.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "win32/program_path.h"
#include "win32/registry_key.h"

namespace store {
namespace {

constexpr const char* kRun = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// The value "Korvane" in the Run key of `hive` as the registry holds it, or "<none>".
std::string RunValue(HKEY hive) {
    win32::RegistryKey key;
    if (RegOpenKeyExA(hive, kRun, 0, KEY_QUERY_VALUE, key.Receive()) != ERROR_SUCCESS) return "<none>";
    char data[1024] = {};
    DWORD size = sizeof data, type = 0;
    if (RegQueryValueExA(key.get(), "Korvane", nullptr, &type, reinterpret_cast<BYTE*>(data), &size) != ERROR_SUCCESS)
        return "<none>";
    if (type != REG_SZ) return "<not a string>";
    return data;
}

// The real registry, except that the hives in `refused` say "access denied".
class RefusingRegistry final : public Registry {
public:
    std::vector<HKEY> refused;
    LONG SaveString(HKEY hive, const std::string& path, const std::string& name, const std::string& text) override {
        return IsRefused(hive) ? ERROR_ACCESS_DENIED : SystemRegistry::Instance().SaveString(hive, path, name, text);
    }
    LONG DeleteValue(HKEY hive, const std::string& path, const std::string& name) override {
        return IsRefused(hive) ? ERROR_ACCESS_DENIED : SystemRegistry::Instance().DeleteValue(hive, path, name);
    }
    // Reading stays allowed, as for a standard user.
    bool HasValue(HKEY hive, const std::string& path, const std::string& name) override {
        return SystemRegistry::Instance().HasValue(hive, path, name);
    }

private:
    bool IsRefused(HKEY hive) const {
        for (HKEY h : refused)
            if (h == hive) return true;
        return false;
    }
};

class RecordedMessages final : public win32::MessageBoxes {
public:
    std::vector<std::string> texts;
    int Show(HWND, const std::string& text, const std::string& caption, UINT) override {
        texts.push_back(caption + ": " + text);
        return IDOK;
    }
};

class StartWithWindowsTest : public ::testing::Test {
protected:
    void SetUp() override { TearDown(); }
    void TearDown() override {
        for (HKEY hive : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER})
            SystemRegistry::Instance().DeleteValue(hive, kRun, "Korvane");
    }
    RefusingRegistry registry;
    RecordedMessages messages;
};

TEST_F(StartWithWindowsTest, OnWritesTheQuotedPathOfTheRunningProgramAndOffDeletesIt) {
    const std::string program = win32::ProgramFile();
    ASSERT_NE(program.find("store_tests.exe"), std::string::npos) << program;
    StartWithWindows(1, registry, messages, nullptr, program);
    EXPECT_EQ(RunValue(HKEY_LOCAL_MACHINE), "\"" + program + "\"");
    EXPECT_EQ(RunValue(HKEY_CURRENT_USER), "<none>");
    StartWithWindows(0, registry, messages, nullptr, program);
    EXPECT_EQ(RunValue(HKEY_LOCAL_MACHINE), "<none>");
    // Off again with nothing there is no error.
    StartWithWindows(0, registry, messages, nullptr, program);
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(StartWithWindowsTest, FolderWithBlanksIsKeptWhole) {
    StartWithWindows(1, registry, messages, nullptr, "C:\\Program Files\\My Tools\\Korvane 2\\zel2.exe");
    EXPECT_EQ(RunValue(HKEY_LOCAL_MACHINE), "\"C:\\Program Files\\My Tools\\Korvane 2\\zel2.exe\"");
}

TEST_F(StartWithWindowsTest, GreyedStateNeitherWritesNorRemoves) {
    StartWithWindows(2, registry, messages, nullptr, "C:\\K\\zel2.exe");
    EXPECT_EQ(RunValue(HKEY_LOCAL_MACHINE), "<none>");
    StartWithWindows(1, registry, messages, nullptr, "C:\\K\\zel2.exe");
    StartWithWindows(2, registry, messages, nullptr, "C:\\K\\zel2.exe");
    EXPECT_EQ(RunValue(HKEY_LOCAL_MACHINE), "\"C:\\K\\zel2.exe\"");
}

TEST_F(StartWithWindowsTest, RefusedMachineKeyPutsTheEntryUnderTheUserAndOffRemovesBoth) {
    registry.refused = {HKEY_LOCAL_MACHINE};
    StartWithWindows(1, registry, messages, nullptr, "C:\\K\\zel2.exe");
    EXPECT_EQ(RunValue(HKEY_LOCAL_MACHINE), "<none>");
    EXPECT_EQ(RunValue(HKEY_CURRENT_USER), "\"C:\\K\\zel2.exe\"");
    EXPECT_TRUE(messages.texts.empty());
    // A standard user unticking: the user's value goes, and the machine's key
    // that refuses the deletion holds nothing to delete.
    StartWithWindows(0, registry, messages, nullptr, "C:\\K\\zel2.exe");
    EXPECT_EQ(RunValue(HKEY_CURRENT_USER), "<none>");
    EXPECT_TRUE(messages.texts.empty());
    StartWithWindows(1, registry, messages, nullptr, "C:\\K\\zel2.exe");

    // Later with the right to write both: on moves it to the machine key, off clears both.
    registry.refused.clear();
    StartWithWindows(1, registry, messages, nullptr, "C:\\K\\zel2.exe");
    EXPECT_EQ(RunValue(HKEY_LOCAL_MACHINE), "\"C:\\K\\zel2.exe\"");
    EXPECT_EQ(RunValue(HKEY_CURRENT_USER), "<none>");
    SystemRegistry::Instance().SaveString(HKEY_CURRENT_USER, kRun, "Korvane", "\"C:\\K\\zel2.exe\"");
    StartWithWindows(0, registry, messages, nullptr, "C:\\K\\zel2.exe");
    EXPECT_EQ(RunValue(HKEY_LOCAL_MACHINE), "<none>");
    EXPECT_EQ(RunValue(HKEY_CURRENT_USER), "<none>");
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(StartWithWindowsTest, NeitherKeyWritableIsToldToTheUser) {
    registry.refused = {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER};
    StartWithWindows(1, registry, messages, nullptr, "C:\\K\\zel2.exe");
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_EQ(messages.texts[0].rfind("Korvane2: Korvane could not set itself to start with Windows, neither for all "
                                      "users nor for you: ",
                                      0),
              0u)
        << messages.texts[0];
    // Unchecking where nothing was written: a refused deletion of nothing is no failure.
    StartWithWindows(0, registry, messages, nullptr, "C:\\K\\zel2.exe");
    EXPECT_EQ(messages.texts.size(), 1u);
    // A refused removal of an entry that is still there is told.
    SystemRegistry::Instance().SaveString(HKEY_LOCAL_MACHINE, kRun, "Korvane", "\"C:\\K\\zel2.exe\"");
    StartWithWindows(0, registry, messages, nullptr, "C:\\K\\zel2.exe");
    ASSERT_EQ(messages.texts.size(), 2u);
    EXPECT_EQ(messages.texts[1].rfind("Korvane2: Korvane could not remove its entry for starting with Windows: ", 0),
              0u)
        << messages.texts[1];
}

}  // namespace
}  // namespace store
