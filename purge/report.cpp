/*
 * Draws one run's report from top to bottom on a Screen: the title, total and free memory in
 * megabytes, the purge itself through PurgeRam, and the free memory read again afterwards. Blank
 * padding lines and a closing line with the product host follow, then the output is flushed and
 * pause is called.
 */
#include "purge/report.h"

#include "purge/purge_ram.h"
#include "resources/app/product_host.h"

namespace zelram {
namespace {

constexpr std::string_view kTitle = "ZelRam 2.0 - Korvane memory purge";

// The byte count is shown as whole, truncated megabytes followed by "Mb", each in its own colour;
// textColour is the colour left current for the caller's next Write.
void WriteMegabytes(Screen& screen, int figureColour, int textColour, std::uint64_t bytes) {
    screen.TextColor(figureColour);
    screen.Write(MegabytesOf(bytes));
    screen.TextColor(textColour);
    screen.Write("Mb");
}

}  // namespace

void RunZelram(Screen& screen, MemorySource& memory, BlockAllocator& blocks, Clock& clock,
               const std::function<void(unsigned)>& pause) {
    screen.ClrScr();
    screen.TextColor(kLightGrey);
    screen.Write("            ");
    screen.Write(kTitle);
    screen.WriteLn("   ");
    screen.WriteLn();

    screen.ClrEol();
    screen.TextColor(kCyan);
    screen.Write("  Tot: ");
    WriteMegabytes(screen, kLightCyan, kCyan, memory.TotalPhys());
    screen.Write("  Free: ");
    WriteMegabytes(screen, kLightCyan, kCyan, memory.AvailPhys());
    screen.WriteLn();

    // The total is read afresh and truncated to whole megabytes, one block each; PurgeRam itself
    // limits the blocks it commits to kMaxBlocks.
    PurgeRam(static_cast<std::int32_t>(MegabytesOf(memory.TotalPhys())), screen, blocks, clock);
    screen.WriteLn();

    screen.ClrEol();
    screen.TextColor(kYellow);
    screen.Write("  Free: ");
    WriteMegabytes(screen, kYellow, kYellow, memory.AvailPhys());
    screen.WriteLn();

    screen.TextColor(kLightGrey);
    screen.WriteLn();
    screen.ClrEol();
    screen.WriteLn("                                             ");  // 45 blanks
    screen.WriteLn();
    screen.ClrEol();
    screen.WriteLn();
    screen.ClrEol();
    screen.WriteLn();
    screen.ClrEol();

    screen.TextColor(kLightBlue);
    screen.Write("               ");
    screen.Write("Visita ");
    screen.Write(std::string_view(korvane::kProductHost));
    screen.Write(" per altri programmi gratuiti!");
    screen.WriteLn("    ");
    // Flushing before the pause puts the closing line on the output while the program waits.
    screen.Flush();

    pause(kClosingPauseMs);
}

}  // namespace zelram
