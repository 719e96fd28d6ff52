// One real run of the whole program on this machine's memory.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "purge/machine.h"
#include "tests/purge/console_fixture.h"

namespace zelram {
namespace {

using testing::ProgramRun;
using testing::RunOnScreen;
using testing::ScreenBuffer;

std::string Trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// A row that holds `text` and blanks after it.
std::string Padded(const std::string& text) { return text + std::string(ScreenBuffer::kWidth - text.size(), ' '); }

// The first `written` cells of a row in `attribute`, the rest as the cleared screen left them.
std::vector<WORD> AttributesOf(size_t written, WORD attribute) {
    std::vector<WORD> cells(ScreenBuffer::kWidth, 0x07);
    std::fill_n(cells.begin(), written, attribute);
    return cells;
}

TEST(ZelramProgram, PurgesTheMachineAndReportsOnItsConsole) {
    ScreenBuffer buffer(0x07, /*inheritable=*/true);
    ASSERT_TRUE(buffer.valid());

    const std::string exe = KORVANE_PROGRAM_DIR "/Data/zelram.exe";
    const ProgramRun run = RunOnScreen(buffer, exe, "zelram.exe /fast extra arguments");  // arguments it ignores
    ASSERT_TRUE(run.ended) << run.error;
    EXPECT_EQ(run.exitCode, 0u);

    SystemMemory memory;
    const auto megabytes = static_cast<std::int32_t>(MegabytesOf(memory.TotalPhys()));
    const auto blocks = std::min<std::int32_t>(megabytes, 1024);

    EXPECT_EQ(buffer.Row(3).rfind("  Tot: " + std::to_string(megabytes) + "Mb  Free: ", 0), 0u) << buffer.Row(3);
    EXPECT_EQ(Trimmed(buffer.Row(4)), "  deframmentazione eseguita!");
    EXPECT_EQ(Trimmed(buffer.Row(5)),
              "  Unswap: " + std::to_string(2 * blocks) + "/" + std::to_string(2 * megabytes));
    const std::string freeRow = Trimmed(buffer.Row(7));
    EXPECT_EQ(freeRow.rfind("  Free: ", 0), 0u) << freeRow;
    EXPECT_EQ(freeRow.substr(freeRow.size() - 2), "Mb");

    // The title and closing lines as the user reads them, blanks included, to the row's end.
    const std::string title = std::string(12, ' ') + "ZelRam 2.0 - Korvane memory purge" + std::string(3, ' ');
    const std::string closing =
        std::string(15, ' ') + "Visita www.korvane.example per altri programmi gratuiti!" + std::string(4, ' ');
    EXPECT_EQ(buffer.Row(1), Padded(title));
    EXPECT_EQ(buffer.Row(13), Padded(closing));
    EXPECT_EQ(buffer.Attributes(1), AttributesOf(title.size(), 0x07)) << "light grey";
    EXPECT_EQ(buffer.Attributes(13), AttributesOf(closing.size(), 0x09)) << "light blue";
}

}  // namespace
}  // namespace zelram
