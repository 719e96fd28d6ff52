// The value reader on the system's own profile reading, over small files.
#include "store/ini_file.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace store {
namespace {

using testsupport::TempFolder;

// The lookup stays inside the named section: "settings" finds "[SETTINGS]", but scheck2 under
// "[other]" is not found.
TEST(ReadIniValue, KeysAndSectionsMatchAsTheSystemMatchesThem) {
    TempFolder folder("KorvaneIni");
    const std::string file = folder.Write("Settings.inf",
                                          "[other]\r\nscheck2=9\r\n"
                                          "[SETTINGS]\r\nscheck1=1\r\nSCHECK3 = 1 \r\nsoption1=True\r\n"
                                          "soption1=False\r\nsslider1=\r\n");
    const struct {
        const char* key;
        const char* value;
    } cases[] = {
        {"scheck1", "1"},       // plain
        {"scheck3", "1"},       // capitals and blanks around "="
        {"soption1", "True"},   // a key given twice: the first counts
        {"sslider1", ""},       // empty value
        {"scheck2", ""},        // only in another section
        {"sslider2", ""},       // not there at all
    };
    // Each failing check names its key, since several cases expect the same empty text.
    for (const auto& c : cases) EXPECT_EQ(ReadIniValue("settings", c.key, "", file), c.value) << c.key;
    // A file that does not exist gives the default, just as a missing key does.
    EXPECT_EQ(ReadIniValue("settings", "scheck1", "", folder.File("Missing.inf")), "");
    // A missing key yields the caller's default itself, not an empty string.
    EXPECT_EQ(ReadIniValue("settings", "scheck9", "fallback", file), "fallback");
}

TEST(ReadIniValue, LongValuesStopAt1023Characters) {
    TempFolder folder("KorvaneIniLong");
    const std::string file =
        folder.Write("Settings.inf", "[settings]\r\nlong=" + std::string(5000, 'x') + "\r\nafter=2\r\n");
    // Of the 5000 characters, only the first 1023 come back.
    EXPECT_EQ(ReadIniValue("settings", "long", "", file), std::string(1023, 'x'));
    // The key after the over-long line is still found, so the cut does not upset the rest of the
    // section.
    EXPECT_EQ(ReadIniValue("settings", "after", "", file), "2");
}

TEST(ReadIniValue, BinaryGarbageGivesNothingUsable) {
    TempFolder folder("KorvaneIniGarbage");
    std::string garbage;
    // Byte i is (i * 7919) % 251, so every run gets the same 4096 bytes, each from 0 to 250.
    for (int i = 0; i < 4096; ++i) garbage.push_back(static_cast<char>((i * 7919) % 251));
    const std::string file = folder.Write("Settings.inf", garbage);
    EXPECT_EQ(ReadIniValue("settings", "scheck1", "", file), "");
}

}  // namespace
}  // namespace store
