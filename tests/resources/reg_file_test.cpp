// The reader the pack tests rely on: small texts with one fault each must be
// reported, and a good text must come back value by value.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/reg_file.h"

namespace {

using testing::HasSubstr;

// Covers each data form, escaped quotes in names and strings, two keys, comments and line numbers.
// For example, dword:0003ebc0 is 0x3EBC0 = 196608 + 60352 = 256960.
TEST(RegFileReader, ReadsEveryDataFormUnderItsKey) {
    const regfile::File file = regfile::Parse(
        "REGEDIT4\r\n\r\n"
        "[HKEY_LOCAL_MACHINE\\System\\A B]\r\n"
        "; a dword\r\n"
        "\"Count\"=dword:0003ebc0\r\n"
        "\"Say \\\"hi\\\"\"=\"C:\\\\x\"\r\n"
        "[HKEY_CURRENT_USER\\Control Panel\\Desktop]\r\n"
        "; bytes\r\n"
        "\"Bytes\"=hex:a9,0a,00,00\r\n"
        "\"Gone\"=-\r\n");
    ASSERT_THAT(file.problems, testing::IsEmpty());
    ASSERT_EQ(file.values.size(), 4u);

    EXPECT_EQ(file.values[0].key, "HKEY_LOCAL_MACHINE\\System\\A B");
    EXPECT_EQ(file.values[0].kind, regfile::Kind::Dword);
    EXPECT_EQ(file.values[0].dword, 256960u);
    // A comment line marks only the value directly below it. That is why "Count" is commented but
    // "Say" on the next line is not.
    EXPECT_TRUE(file.values[0].commented);

    EXPECT_EQ(file.values[1].name, "Say \"hi\"");
    EXPECT_EQ(file.values[1].text, "C:\\x");
    EXPECT_FALSE(file.values[1].commented);

    EXPECT_EQ(file.values[2].key, "HKEY_CURRENT_USER\\Control Panel\\Desktop");
    EXPECT_EQ(file.values[2].bytes, (std::vector<unsigned char>{0xa9, 0x0a, 0x00, 0x00}));
    EXPECT_EQ(file.values[3].kind, regfile::Kind::Delete);
    EXPECT_EQ(file.values[3].line, 10);

    // The registry ignores case, so must the identity.
    regfile::Value same = file.values[0];
    // Case differs in the root, the path and the name, yet the identity must still match.
    same.key = "hkey_local_machine\\SYSTEM\\a b";
    same.name = "COUNT";
    EXPECT_EQ(regfile::Identity(same), regfile::Identity(file.values[0]));
}

// One bad text: its label names the test, and reported is a substring the single problem must
// contain.
struct Fault {
    const char* label;
    const char* text;
    const char* reported;
};

// Failures print only the label instead of the raw text with its escapes.
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.label; }

class RegFileFault : public testing::TestWithParam<Fault> {};

// Exactly one problem is required, so a fault must not set off further reports on later lines.
TEST_P(RegFileFault, IsReportedWithItsLine) {
    const regfile::File file = regfile::Parse(GetParam().text);
    ASSERT_EQ(file.problems.size(), 1u) << testing::PrintToString(file.problems);
    EXPECT_THAT(file.problems[0], HasSubstr(GetParam().reported));
}

#define KEY "[HKEY_LOCAL_MACHINE\\System\\X]\r\n"
const Fault kFaults[] = {
    {"ByteOrderMark", "\xEF\xBB\xBFREGEDIT4\r\n", "line 1: the first line must be REGEDIT4"},
    {"UnicodeHeader", "Windows Registry Editor Version 5.00\r\n", "line 1: the first line must be REGEDIT4"},
    {"ValueBeforeKey", "REGEDIT4\r\n\r\n\"A\"=dword:00000001\r\n", "line 3: value before any key"},
    {"ShortDword", "REGEDIT4\r\n" KEY "\"A\"=dword:1\r\n", "line 3: dword needs exactly 8 hex digits"},
    {"OddHexByte", "REGEDIT4\r\n" KEY "\"A\"=hex:4,00\r\n", "hex needs two-digit bytes"},
    {"TrailingComma", "REGEDIT4\r\n" KEY "\"A\"=hex:40,\r\n", "hex needs two-digit bytes"},
    {"UnendedString", "REGEDIT4\r\n" KEY "\"A\"=\"64\r\n", "malformed string"},
    {"UnquotedName", "REGEDIT4\r\n" KEY "A=dword:00000001\r\n", "line 3: not a key, a value or a comment"},
    {"OtherCommentMark", "REGEDIT4\r\n" KEY "# note\r\n", "not a key, a value or a comment"},
    {"KeyDeletion", "REGEDIT4\r\n[-HKEY_LOCAL_MACHINE\\System\\X]\r\n", "whole-key deletion"},
    {"ClassesRoot", "REGEDIT4\r\n[HKEY_CLASSES_ROOT\\x]\r\n", "unexpected root"},
};
#undef KEY

// Each case is named by its label.
INSTANTIATE_TEST_SUITE_P(Faults, RegFileFault, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.label); });

}  // namespace
