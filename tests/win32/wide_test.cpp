// The conversions at the system's wide calls: every script through and back,
// and nothing at all for a text that is not what it claims to be.
#include "win32/wide.h"

#include <gtest/gtest.h>

#include <string>

namespace win32 {
namespace {

TEST(Wide, TextsInAnyScriptGoThroughAndBack) {
    const struct {
        const char* utf8;
        const wchar_t* utf16;
    } cases[] = {
        {"C:\\Program Files\\Korvane\\zel2.exe", L"C:\\Program Files\\Korvane\\zel2.exe"},
        {"Pr\xc3\xb6gr\xc3\xa4mme", L"Pr\u00f6gr\u00e4mme"},                        // two bytes each
        {"\xe6\x97\xa5\xe6\x9c\xac \xd0\x97\xd0\xb0\xd0\xb3", L"\u65e5\u672c \u0417\u0430\u0433"},  // three and two
        {"\xf0\x9f\x93\x81 folder", L"\U0001F4C1 folder"},                          // four bytes, a surrogate pair
        {"", L""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Widen(c.utf8), std::wstring(c.utf16)) << c.utf8;
        EXPECT_EQ(Narrow(c.utf16), std::string(c.utf8)) << c.utf8;
    }
}

TEST(Wide, InvalidTextGivesNothingRatherThanAnotherName) {
    const char* notUtf8[] = {
        "Pr\xf6gr\xe4mme",       // the ANSI code page's bytes
        "a\x80z",                // a continuation byte alone
        "\xe6\x97",              // a sequence cut short
        "\xc0\xaf",              // an overlong "/"
        "\xed\xa0\x80",          // a surrogate spelt in UTF-8
    };
    for (const char* text : notUtf8) EXPECT_EQ(Widen(text), L"") << "byte " << int(static_cast<unsigned char>(text[1]));
    EXPECT_EQ(Narrow(std::wstring(L"a") + wchar_t(0xD800) + L"z"), "") << "a lone surrogate";
}

}  // namespace
}  // namespace win32
