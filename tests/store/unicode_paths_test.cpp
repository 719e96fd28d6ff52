// The store's real calls on a folder and a Run value outside the ANSI code
// page: the bytes of an option file written and read back there, the value
// stored exactly, and a path that is not UTF-8 refused with the system's words.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "store/file_replace.h"
#include "store/ini_file.h"
#include "store/registry.h"
#include "tests/support/folder_names.h"
#include "tests/support/system_text.h"
#include "tests/support/temp_folder.h"

namespace store {
namespace {

using testsupport::FolderNames;
using testsupport::SystemText;
using testsupport::TempFolder;

// "Korvane Prögrämme 日本", spelt in UTF-8 bytes.
constexpr const char* kFolderName = "Korvane Pr\xc3\xb6gr\xc3\xa4mme \xe6\x97\xa5\xe6\x9c\xac";

TEST(UnicodeFolder, OptionFileIsWrittenReplacedAndReadThere) {
    TempFolder folder(kFolderName);
    ASSERT_EQ(FolderNames(folder.path()), std::vector<std::string>{}) << "the folder was not made";
    const std::string path = folder.File("Settings.inf");
    std::string error;
    ASSERT_TRUE(ReplaceFileContents(path, "[settings]\r\nscheck1=1\r\n", error)) << error;
    ASSERT_TRUE(ReplaceFileContents(path, "[settings]\r\nsslider1=77\r\n", error)) << error;
    EXPECT_EQ(folder.Read("Settings.inf"), "[settings]\r\nsslider1=77\r\n");
    EXPECT_EQ(FolderNames(folder.path()), std::vector<std::string>{"Settings.inf"});
    EXPECT_EQ(ReadIniValue("settings", "sslider1", "", path), "77");
    EXPECT_EQ(ReadIniValue("settings", "scheck1", "none", path), "none");
}

TEST(UnicodeFolder, APathThatIsNotUtf8NamesNoFile) {
    TempFolder folder("Korvane Not Utf8");
    // "Prögrämme" in the ANSI code page's bytes: no file of that name may be made or read.
    const std::string path = folder.File("Pr\xf6gr\xe4mme.inf");
    std::string error;
    EXPECT_FALSE(ReplaceFileContents(path, "[settings]\r\nscheck1=1\r\n", error));
    EXPECT_EQ(error, SystemText(ERROR_INVALID_NAME));
    EXPECT_EQ(FolderNames(folder.path()), std::vector<std::string>{});
    EXPECT_EQ(ReadIniValue("settings", "scheck1", "fallback", path), "fallback");
}

class UnicodeRegistryValue : public ::testing::Test {
protected:
    static constexpr const char* kKey = "Software\\Korvane Test Unicode";
    void SetUp() override { TearDown(); }
    void TearDown() override { RegDeleteKeyA(HKEY_CURRENT_USER, kKey); }

    // The value as stored: its type and its UTF-16 text with the size given.
    std::wstring Stored(DWORD& type, DWORD& size) const {
        wchar_t data[512] = {};
        size = sizeof data;
        if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\Korvane Test Unicode", L"Korvane", RRF_RT_ANY, &type, data,
                         &size) != ERROR_SUCCESS)
            return L"<none>";
        return data;
    }
};

TEST_F(UnicodeRegistryValue, IsStoredAsTheExactUtf16TextAndRemoved) {
    SystemRegistry& registry = SystemRegistry::Instance();
    const std::string command = "\"C:\\Users\\\xe5\xb1\xb1\xe7\x94\xb0\\Downloads\\Pr\xc3\xb6gr\xc3\xa4mme\\zel2.exe\"";
    const std::wstring expected = L"\"C:\\Users\\\u5c71\u7530\\Downloads\\Pr\u00f6gr\u00e4mme\\zel2.exe\"";
    ASSERT_EQ(registry.SaveString(HKEY_CURRENT_USER, kKey, "Korvane", command), ERROR_SUCCESS);
    DWORD type = 0, size = 0;
    EXPECT_EQ(Stored(type, size), expected);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(size, (expected.size() + 1) * sizeof(wchar_t)) << "the text and its NUL, nothing more";
    EXPECT_TRUE(registry.HasValue(HKEY_CURRENT_USER, kKey, "Korvane"));
    EXPECT_EQ(registry.DeleteValue(HKEY_CURRENT_USER, kKey, "Korvane"), ERROR_SUCCESS);
    EXPECT_FALSE(registry.HasValue(HKEY_CURRENT_USER, kKey, "Korvane"));
}

TEST_F(UnicodeRegistryValue, TextThatIsNotUtf8IsRefusedAndNothingIsWritten) {
    EXPECT_EQ(SystemRegistry::Instance().SaveString(HKEY_CURRENT_USER, kKey, "Korvane", "\"C:\\Pr\xf6gr\xe4mme\""),
              ERROR_NO_UNICODE_TRANSLATION);
    DWORD type = 0, size = 0;
    EXPECT_EQ(Stored(type, size), L"<none>");
}

}  // namespace
}  // namespace store
