// The activity log's lines, word for word, and its bound.
#include <string>

#include "optimizer/activity_log.h"
#include "tests/optimizer/controller_fixture.h"
#include "tests/optimizer/raise_event.h"

namespace optimizer::testing {
namespace {

// Only the hour, minute and second vary; the lines show just these.
SYSTEMTIME At(WORD h, WORD m, WORD s) { return SYSTEMTIME{2026, 12, 6, 12, h, m, s, 0}; }

TEST(ActivityLogLines, TimeAndPiecesAsTheColumnsShowThem) {
    const struct {
        SYSTEMTIME at;
        const char* text;
        int kind, command, ram, cpu;
        const char* line;
    } cases[] = {
        {At(14, 3, 7), "", 0, 0, 63, 12, "14:03:07      Fast-Defrag         Manual        63%     12%"},
        {At(14, 3, 7), "", 1, 1, 63, 12, "14:03:07     Norm.-Defrag      Automatic      63%     12%"},
        {At(9, 5, 3), "", 0, 1, 100, 0, "09:05:03      Fast-Defrag       Automatic      100%     0%"},
        {At(0, 0, 0), "", 7, 3, 5, 5, "00:00:00     Norm.-Defrag      Automatic      5%     5%"},
        {At(23, 59, 59), "---- Automatic Defrag ACTIVATED ----", 1, 1, 50, 50,
         "23:59:59     ---- Automatic Defrag ACTIVATED ----"},
    };
    for (const auto& c : cases) EXPECT_EQ(LogLine(c.at, c.text, c.kind, c.command, c.ram, c.cpu), c.line) << c.line;
    // The exact lengths pin the padding: the two kinds' lines differ by two characters.
    EXPECT_EQ(LogLine(At(14, 3, 7), "", 0, 0, 63, 12).size(), 59u);
    EXPECT_EQ(LogLine(At(14, 3, 7), "", 1, 1, 63, 12).size(), 57u);
}

TEST_F(ControllerTest, ClearListEmptiesTheLogAndTheNextLineIsFirst) {
    // Clearing a log that is already empty must leave it empty, with no error line.
    Raise(*window, "MyDelListMonitor_Click");
    EXPECT_TRUE(Log().empty());
    controller->AddToMonitor("one", 0, 0);
    controller->AddToMonitor("two", 0, 0);
    Raise(*window, "MyDelListMonitor_Click");
    EXPECT_TRUE(Log().empty());
    clock.now = At(9, 5, 3);
    controller->AddToMonitor("", 1, 0);
    // After the clear, the new line is the first entry, stamped with the clock's 09:05:03.
    EXPECT_EQ(Log(), (std::vector<std::string>{"09:05:03     Norm.-Defrag        Manual        0%     0%"}));
}

TEST_F(ControllerTest, LogKeepsTheNewestTenThousandLines) {
    for (int i = 0; i < kMaxLogLines + 25; ++i) controller->AddToMonitor("line " + std::to_string(i), 0, 0);
    ListBox& list = window->Named<optimizer::ListBox>("ListMonitor");
    ASSERT_EQ(list.ListCount(), 10000);
    // 14:03:07 is the fake clock's starting time, which this test leaves unchanged.
    EXPECT_EQ(list.List(0), "14:03:07     line 25");
    EXPECT_EQ(list.List(9999), "14:03:07     line 10024");
}

}  // namespace
}  // namespace optimizer::testing
