// zelram: the console purge tool. Takes no arguments; any given are ignored.
#include <windows.h>

#include "purge/clock.h"
#include "purge/console_screen.h"
#include "purge/machine.h"
#include "purge/report.h"

int main() {
    zelram::ConsoleScreen screen(GetStdHandle(STD_OUTPUT_HANDLE));
    zelram::ConsoleSession session(screen);
    zelram::SystemMemory memory;
    zelram::VirtualBlockAllocator blocks;
    zelram::PerformanceClock clock;
    zelram::RunZelram(screen, memory, blocks, clock, [](unsigned ms) { Sleep(ms); });
    return 0;
}
