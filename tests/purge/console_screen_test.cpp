/*
 * Drives the memory report and the console screen against a real console buffer, then reads back
 * every cell. Each fresh buffer starts full of dots, so a cell that reads as a space was written
 * or cleared by the code under test. The report tests compare rows of text and colours. The pacing
 * test compares a run's whole final console state with that of a run whose slow clock draws every
 * block. The last tests check single screen operations, a pipe with no console behind it, and what
 * ConsoleSession changes and then restores.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "purge/console_screen.h"
#include "purge/report.h"
#include "tests/purge/console_fixture.h"
#include "tests/purge/fakes.h"

namespace zelram {
namespace {

using namespace std::chrono_literals;
using testing::FakeBlocks;
using testing::FakeClock;
using testing::FakeMemory;
using testing::MiB;
using testing::Run;
using testing::ScreenBuffer;
using testing::TimedBlocks;

// A full row of spaces, kWidth wide, that whole rows and row tails are compared against.
const std::string kBlankRow(ScreenBuffer::kWidth, ' ');

// Checks that a row shows exactly these runs, then blanks to the end.
void ExpectRow(const ScreenBuffer& buffer, int row, const std::vector<Run>& runs) {
    // The text is the runs joined, and the expected attributes repeat each run's attribute over
    // its length: {"  Tot: ", 0x03}, {"511", 0x0B} expects 7 cells of 0x03, then 3 of 0x0B.
    const std::string text = testing::RowText(runs);
    const std::string shown = buffer.Row(row);
    EXPECT_EQ(shown.substr(0, text.size()), text) << "row " << row;
    // Everything past the runs must be spaces rather than the fixture's dots, which proves that
    // the rest of the row was cleared.
    EXPECT_EQ(shown.substr(text.size()), kBlankRow.substr(text.size())) << "row " << row << " tail";
    auto attrs = buffer.Attributes(row);
    // Only the cells the runs cover are compared for colour, so the cleared tail may carry any
    // attribute.
    attrs.resize(text.size());
    EXPECT_EQ(attrs, testing::RowAttributes(runs)) << "row " << row << " colours";
}

// Each listed row must read as all spaces, which means it was cleared, since it began as dots.
void ExpectBlankRows(const ScreenBuffer& buffer, std::initializer_list<int> rows) {
    for (int row : rows) EXPECT_EQ(buffer.Row(row), kBlankRow) << "row " << row;
}

// Text and colours of the title and closing rows, without tying the test to their wording.
void ExpectFramingRow(const ScreenBuffer& buffer, int row, int leading, int trailing, WORD attribute) {
    const std::string shown = buffer.Row(row);
    // The last non-blank column; together with the leading count it pins where the text sits
    // without tying the test to what it says.
    const auto end = shown.find_last_not_of(' ');
    ASSERT_NE(end, std::string::npos) << "row " << row << " is blank";
    EXPECT_EQ(shown.find_first_not_of(' '), static_cast<size_t>(leading)) << "row " << row;
    const auto attrs = buffer.Attributes(row);
    // The colour check runs `trailing` cells past the last character, so blanks written in the
    // same colour after the text count too: a last character at index 40 with trailing 3 checks
    // indexes 0 to 43.
    const size_t written = end + 1 + trailing;
    for (size_t i = 0; i < written; ++i) ASSERT_EQ(attrs[i], attribute) << "row " << row << " column " << i + 1;
}

class ZelramScreen : public ::testing::Test {
protected:
    ScreenBuffer buffer;
    FakeBlocks blocks;
    FakeClock clock;
    // Holds the argument of the last call to the pause callback.
    unsigned paused = 0;

    // Each block takes a millisecond: the progress line is paced (about one redraw in 17).
    void RunReport(MemorySource& memory) {
        // An ASSERT in a void helper returns from the helper only, so the calling test goes on and
        // then fails on the rows it reads.
        ASSERT_TRUE(buffer.valid());
        ConsoleScreen screen(buffer.handle());
        TimedBlocks timed(blocks, clock, 1ms);
        // The lambda notes the pause instead of sleeping, so the test spends no real time waiting.
        RunZelram(screen, memory, timed, clock, [&](unsigned ms) { paused = ms; });
    }
};

TEST_F(ZelramScreen, FinalScreenOfA511MiBMachine) {
    // The first available reading is 187 MiB, shown on row 3. Every later reading is 402 MiB,
    // shown on row 7, because FakeMemory repeats its last figure.
    FakeMemory memory(MiB(511), {MiB(187), MiB(402)});
    RunReport(memory);

    ExpectFramingRow(buffer, 1, 12, 3, 0x07);
    ExpectRow(buffer, 3,
              {{"  Tot: ", 0x03}, {"511", 0x0B}, {"Mb  Free: ", 0x03}, {"187", 0x0B}, {"Mb", 0x03}});
    ExpectRow(buffer, 4, {{"  deframmentazione eseguita!   ", 0x0A}});
    // The progress line ends at 1022 of 1022, which is twice 511, so both phases ran to their end.
    ExpectRow(buffer, 5, {{"  Unswap: ", 0x07}, {"1022", 0x0D}, {"/", 0x07}, {"1022", 0x0D}});
    ExpectRow(buffer, 7, {{"  Free: 402Mb", 0x0E}});
    ExpectFramingRow(buffer, 13, 15, 4, 0x09);
    // These rows held dots before the run, so reading them as spaces shows that the report cleared
    // the screen.
    ExpectBlankRows(buffer, {2, 6, 8, 9, 10, 11, 12, 14, 15, 20, 25});
    EXPECT_EQ(paused, 2500u);
}

TEST_F(ZelramScreen, ZeroMegabytesWritesNoProgressAndEndsOneRowHigher) {
    // 1,048,575 bytes are not a whole megabyte: they show as 0.
    FakeMemory memory(0, {1'048'575});
    RunReport(memory);

    ExpectRow(buffer, 3, {{"  Tot: ", 0x03}, {"0", 0x0B}, {"Mb  Free: ", 0x03}, {"0", 0x0B}, {"Mb", 0x03}});
    ExpectRow(buffer, 4, {{"  deframmentazione eseguita!   ", 0x0A}});
    ExpectRow(buffer, 6, {{"  Free: 0Mb", 0x0E}});
    ExpectFramingRow(buffer, 12, 15, 4, 0x09);
    ExpectBlankRows(buffer, {2, 5, 7, 8, 9, 10, 11, 13});
    // With zero megabytes, not even one block is asked for.
    EXPECT_EQ(blocks.commitCalls, 0);
}

// Everything a console screen buffer shows: every cell's character and
// attribute, the cursor and the current attribute.
struct ConsoleState {
    std::vector<std::string> rows;
    std::vector<std::vector<WORD>> attributes;
    COORD cursor;
    WORD attribute;
};

// Reads the 25 rows in order, then the cursor (0-based, as the console returns it) and the current
// attribute.
ConsoleState StateOf(const ScreenBuffer& buffer) {
    ConsoleState state{};
    for (int row = 1; row <= ScreenBuffer::kHeight; ++row) {
        state.rows.push_back(buffer.Row(row));
        state.attributes.push_back(buffer.Attributes(row));
    }
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(buffer.handle(), &info);
    state.cursor = info.dwCursorPosition;
    state.attribute = info.wAttributes;
    return state;
}

void ExpectSameScreen(const ConsoleState& got, const ConsoleState& want, const std::string& what) {
    // The ASSERT stops the comparison before the loop would index past the end of a shorter row
    // list.
    ASSERT_EQ(got.rows.size(), want.rows.size()) << what;
    for (size_t r = 0; r < want.rows.size(); ++r) {
        EXPECT_EQ(got.rows[r], want.rows[r]) << what << ", row " << r + 1;
        EXPECT_EQ(got.attributes[r], want.attributes[r]) << what << ", colours of row " << r + 1;
    }
    EXPECT_EQ(got.cursor.X, want.cursor.X) << what;
    EXPECT_EQ(got.cursor.Y, want.cursor.Y) << what;
    EXPECT_EQ(got.attribute, want.attribute) << what;
}

// The whole report on a fresh console buffer, each block taking `perBlock`.
ConsoleState ScreenOfRun(std::uint64_t totalBytes, int grant, std::chrono::microseconds perBlock) {
    ScreenBuffer buffer(0x1F);  // a background of its own, kept by every colour change
    // EXPECT instead of ASSERT, because an ASSERT cannot return from a function that returns a
    // value.
    EXPECT_TRUE(buffer.valid());
    FakeMemory memory(totalBytes, {MiB(187), MiB(402)});
    FakeBlocks blocks(grant);
    FakeClock clock;
    TimedBlocks timed(blocks, clock, perBlock);
    {
        ConsoleScreen screen(buffer.handle());
        RunZelram(screen, memory, timed, clock, [](unsigned) {});
    }
    return StateOf(buffer);
}

// The paced progress line leaves the console exactly as drawing every block did:
// a clock that jumps a second per block draws every block, as before pacing.
TEST(PacedProgressScreen, FinalScreenEqualsTheOneWithEveryBlockDrawn) {
    const struct {
        const char* what;
        std::uint64_t totalBytes;
        int grant;
    } machines[] = {
        {"511 MiB", MiB(511), 1 << 30},
        {"255.7 MiB, refused after 100 blocks", MiB(255.7), 100},
        {"10 MiB, refused after 3 blocks", MiB(10), 3},
        {"0 MiB", 0, 1 << 30},
    };
    for (const auto& m : machines) {
        // At 1 s a block, every block is drawn, so this run is the reference. The 0 us (time
        // stands still), 1 ms and 7 ms runs must end with the same cells, cursor and attribute.
        const ConsoleState everyBlock = ScreenOfRun(m.totalBytes, m.grant, 1s);
        for (const std::chrono::microseconds perBlock : {0us, 1000us, 7000us}) {
            ExpectSameScreen(ScreenOfRun(m.totalBytes, m.grant, perBlock), everyBlock,
                             std::string(m.what) + ", " + std::to_string(perBlock.count()) + " us per block");
        }
    }
}

TEST(ConsoleScreenOps, TextColourKeepsTheBackground) {
    // Background 1, foreground 7: the colour changes below must alter only the low four bits.
    ScreenBuffer buffer(0x17);  // light grey on blue
    ConsoleScreen screen(buffer.handle());
    screen.ClrScr();
    screen.TextColor(kYellow);
    screen.Write("ab");
    screen.TextColor(0xF0 | kLightRed);  // only the low four bits count
    screen.Write("c");
    screen.Flush();

    const auto attrs = buffer.Attributes(1);
    // kYellow turns 0x17 into 0x1E. kLightRed, with its 0xF0 dropped, gives 0x1C. The background
    // nibble 1 is kept both times.
    EXPECT_EQ(attrs[0], 0x1E);
    EXPECT_EQ(attrs[1], 0x1E);
    EXPECT_EQ(attrs[2], 0x1C);
    EXPECT_EQ(attrs[3], 0x17) << "cleared in the attribute of the time";
    EXPECT_EQ(buffer.Row(1).substr(0, 4), "abc ");
}

TEST(ConsoleScreenOps, ClearToEndOfLineLeavesTheCursorAndTheLineStart) {
    ScreenBuffer buffer;
    ConsoleScreen screen(buffer.handle());
    // GotoXY is 1-based: column 5, row 2 is console cell (4, 1), as the cursor checks below
    // confirm.
    screen.GotoXY(5, 2);
    screen.ClrEol();
    // The four dots before the cursor survive. The 76 cells from the cursor to column 80 become
    // spaces.
    EXPECT_EQ(buffer.Row(2), std::string("....") + std::string(76, ' '));
    EXPECT_EQ(buffer.Row(3), std::string(80, '.'));
    EXPECT_EQ(buffer.Cursor().X, 4);
    EXPECT_EQ(buffer.Cursor().Y, 1);
}

TEST(ConsoleScreenOps, TextLandsWhereTheCursorStoodWhenWritten) {
    ScreenBuffer buffer;
    ConsoleScreen screen(buffer.handle());
    screen.ClrScr();
    screen.Write("first");
    screen.GotoXY(10, 3);
    screen.Write(std::int64_t{-42});
    screen.WriteLn("x");
    screen.Write("next");
    screen.Flush();

    EXPECT_EQ(buffer.Row(1).substr(0, 6), "first ");
    // Column 10 leaves nine cells of spaces from ClrScr before the number. The number keeps its
    // sign, and "x" follows on the same row.
    EXPECT_EQ(buffer.Row(3).substr(0, 14), "         -42x ");
    // After WriteLn, the next text starts at the first column of the following row.
    EXPECT_EQ(buffer.Row(4).substr(0, 5), "next ");
}

TEST(ConsoleScreenOps, WithoutAConsoleTheTextStillReachesTheOutput) {
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    // A 64 KiB pipe holds everything the screen writes, so the writes complete with no reader
    // running yet.
    ASSERT_TRUE(CreatePipe(&readEnd, &writeEnd, nullptr, 1 << 16));
    {
        ConsoleScreen screen(writeEnd);
        // On a pipe, clearing, colour changes and cursor moves add nothing to the stream; only
        // text and the line end arrive.
        screen.ClrScr();
        screen.TextColor(kCyan);
        screen.Write("Tot: ");
        screen.Write(std::int64_t{511});
        screen.GotoXY(1, 5);
        screen.ClrEol();
        screen.WriteLn("Mb");
        screen.Flush();
    }
    // Closing the write end once the screen is gone lets ReadFile return even if fewer than 256
    // bytes were written.
    CloseHandle(writeEnd);
    std::string got(256, '\0');
    DWORD n = 0;
    ReadFile(readEnd, got.data(), static_cast<DWORD>(got.size()), &n, nullptr);
    got.resize(n);
    CloseHandle(readEnd);
    // WriteLn ends its text with CR LF.
    EXPECT_EQ(got, "Tot: 511Mb\r\n");
}

TEST(ConsoleSessionTest, SetsCodePage1252AndRestoresPagesAndStartAttribute) {
    ScreenBuffer buffer(0x1F);
    // Two different, known code pages, so the test can tell restoring apart from resetting to one
    // value.
    SetConsoleCP(437);
    SetConsoleOutputCP(850);
    {
        ConsoleScreen screen(buffer.handle());
        ConsoleSession session(screen);
        EXPECT_EQ(GetConsoleCP(), 1252u);
        EXPECT_EQ(GetConsoleOutputCP(), 1252u);
        // The session also switches the file APIs away from the ANSI code page.
        EXPECT_FALSE(AreFileApisANSI());
        screen.TextColor(kLightGreen);
    }
    EXPECT_EQ(GetConsoleCP(), 437u);
    EXPECT_EQ(GetConsoleOutputCP(), 850u);
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(buffer.handle(), &info);
    // The colour set inside the session is undone: the buffer's attribute is back to its start
    // value, 0x1F.
    EXPECT_EQ(info.wAttributes, 0x1F);
    // Puts the file APIs back to ANSI, the process default, for the tests that run after this one.
    SetFileApisToANSI();
}

}  // namespace
}  // namespace zelram
