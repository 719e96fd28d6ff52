// The two purges: the fast purge's buffers by memory size, what shows while it
// runs, and what happens when a purge cannot run.
#include <string>
#include <vector>

#include "optimizer/fast_purge.h"
#include "tests/optimizer/controller_fixture.h"
#include "tests/optimizer/raise_event.h"

namespace optimizer::testing {
namespace {

// FastPurgeSizes maps megabytes of physical memory to buffer sizes in characters, and each pair of
// rows sits on a step. Up to 128 gives two of 8,000,000; 129 steps to 16,000,000, and 193 to
// 32,000,000. 385 through 512 gives two of 80,000,000, and 513 adds a third of 64,000,000.
TEST(FastPurgeSizes, BuffersByPhysicalMemory) {
    const struct {
        std::int64_t megabytes;
        std::vector<std::size_t> characters;
    } cases[] = {
        {64, {8'000'000, 8'000'000}},          {128, {8'000'000, 8'000'000}},
        {129, {16'000'000, 16'000'000}},       {192, {16'000'000, 16'000'000}},
        {193, {32'000'000, 32'000'000}},       {320, {48'000'000, 48'000'000}},
        {384, {64'000'000, 64'000'000}},       {385, {80'000'000, 80'000'000}},
        {512, {80'000'000, 80'000'000}},       {513, {80'000'000, 80'000'000, 64'000'000}},
        {16384, {80'000'000, 80'000'000, 64'000'000}},
    };
    // The megabyte count goes into the failure message so a mismatch names its row.
    for (const auto& c : cases) EXPECT_EQ(FastPurgeSizes(c.megabytes), c.characters) << c.megabytes << " MB";
}

// The controller rounds the last reading's total to whole megabytes before sizing. 128.4 gives 128
// (8,000,000) and 128.6 gives 129 (16,000,000). Both halves shown land on the lower megabyte:
// 128.5 acts as 128, and 512.5 keeps two buffers while 512.6 gets three.
TEST_F(ControllerTest, FastPurgeSizeComesFromTheRoundedMemoryOfTheLastReading) {
    const struct {
        double megabytes;
        std::size_t first;
        std::size_t buffers;
    } cases[] = {{128.4, 8'000'000, 2}, {128.6, 16'000'000, 2}, {128.5, 8'000'000, 2}, {512.5, 80'000'000, 2},
                 {512.6, 80'000'000, 3}};
    GiveSampler();
    for (const auto& c : cases) {
        // The total is in bytes, and avail at half of it gives a load of about 50%.
        memory.total = static_cast<std::int64_t>(c.megabytes * kMiB);
        memory.avail = memory.total / 2;
        // FastDefrag sizes from the last reading, so without this tick it would use the previous
        // case's memory.
        Tick();
        // Claims are cleared so the size and first entry below count this case's purge only.
        purgeMemory.claims.clear();
        controller->FastDefrag();
        // ASSERT, so that claims[0] is never read from an empty vector.
        ASSERT_EQ(purgeMemory.claims.size(), c.buffers) << c.megabytes;
        EXPECT_EQ(purgeMemory.claims[0], c.first) << c.megabytes;
    }
}

// 256 MB gives two buffers of 32,000,000. Ticks counted from this baseline show one tick before
// the first claim and one after each, so the first release sees 3.
TEST_F(ControllerTest, FastPurgeTicksBeforeTheFirstBufferAndAfterEachWithItsNoticeShown) {
    GiveSampler();
    memory.SetLoad(50, 256 * kMiB);
    Tick();
    const int before = samplerLog->queries;
    struct Seen {
        int ticks;
        bool notice;
    };
    std::vector<Seen> atClaims, atReleases;
    Label& notice = window->Named<optimizer::Label>("LabDeframmenta");
    // Each hook records the tick count and whether the notice shows at that moment.
    purgeMemory.onClaim = [&] { atClaims.push_back({samplerLog->queries - before, notice.Visible()}); };
    purgeMemory.onRelease = [&] { atReleases.push_back({samplerLog->queries - before, notice.Visible()}); };
    EXPECT_FALSE(notice.Visible());
    Raise(*window, "MyFastDef_Click");
    ASSERT_EQ(atClaims.size(), 2u);
    EXPECT_EQ(atClaims[0].ticks, 1);
    EXPECT_EQ(atClaims[1].ticks, 2);
    EXPECT_TRUE(atClaims[0].notice && atClaims[1].notice);
    ASSERT_EQ(atReleases.size(), 2u);
    EXPECT_EQ(atReleases[0].ticks, 3);
    EXPECT_FALSE(atReleases[0].notice) << "the notice goes before the memory is given back";
    EXPECT_FALSE(notice.Visible());
    EXPECT_EQ(purgeMemory.claims, (std::vector<std::size_t>{32'000'000, 32'000'000}));
    // The manual fast purge writes exactly one line.
    EXPECT_EQ(Log().size(), 1u);
}

// With the second claim refused, only the first buffer is recorded and it is given back. The
// notice is hidden and a second line names the refused size. The busy period still starts.
TEST_F(ControllerTest, RefusedBufferGivesBackTheOthersAndSaysSo) {
    GiveSampler();
    memory.SetLoad(40, 1024 * kMiB);
    Tick();
    purgeMemory.refuseFrom = 1;
    Raise(*window, "MyFastDef_Click");
    EXPECT_EQ(purgeMemory.claims.size(), 1u);
    EXPECT_EQ(purgeMemory.released, 1);
    EXPECT_FALSE(window->Named<optimizer::Label>("LabDeframmenta").Visible());
    EXPECT_EQ(Log(), (std::vector<std::string>{"14:03:07      Fast-Defrag         Manual        40%     0%",
                                               "14:03:07     Fast-Defrag stopped: no memory for a buffer of 152 MB"}));
    EXPECT_TRUE(state().DefragBusy);
}

// SwitchAutoOn(7) selects normal purges, which start the tool. A failing start logs the rule's
// line and the system's reason, and it still sets the 20000 ms busy period that holds off the next
// tick.
TEST_F(ControllerTest, ToolThatCannotStartIsLoggedAndStillStartsTheBusyPeriod) {
    GiveSampler();
    SwitchAutoOn(7);
    SetLoads(75, 2);
    launcher.fail = true;
    Tick();
    EXPECT_EQ(Log(), (std::vector<std::string>{
                         "14:03:07     Norm.-Defrag      Automatic      75%     2%",
                         "14:03:07     Defrag could not start C:\\Program Files\\Korvane\\Data\\zelram.exe: "
                         "The system cannot find the file specified."}));
    EXPECT_TRUE(state().DefragBusy);
    EXPECT_EQ(window->TimerDefrag.Interval(), 20000u);
    Tick();  // no second try on the next tick
    EXPECT_EQ(Log().size(), 2u);
}

// Uses the real SystemFastPurgeMemory, not the fixture's fake. Each character is two bytes, 0x20
// then 0x00, so a space in UTF-16 little-endian.
TEST_F(ControllerTest, BuffersAreBlankTextEveryByteWritten) {
    SystemFastPurgeMemory& real = SystemFastPurgeMemory::Instance();
    constexpr std::size_t kCharacters = 3 * 4096 + 7;  // past a page, not a whole number of them
    auto* text = static_cast<const unsigned char*>(real.Claim(kCharacters));
    ASSERT_NE(text, nullptr);
    // Both bytes of every character up to the last are checked, so an unfilled tail past the final
    // whole page fails.
    for (std::size_t i = 0; i < kCharacters; ++i) {
        ASSERT_EQ(text[2 * i], 0x20) << i;
        ASSERT_EQ(text[2 * i + 1], 0x00) << i;
    }
    real.Release(const_cast<unsigned char*>(text));
}

}  // namespace
}  // namespace optimizer::testing
