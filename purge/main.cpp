// zelram: the console purge tool. Takes no arguments; any given are ignored.
#include <windows.h>

#include "clock.h"
#include "console_screen.h"
#include "machine.h"
#include "report.h"

int main() {
    zelram::ConsoleScreen screen(GetStdHandle(STD_OUTPUT_HANDLE));
    zelram::ConsoleSession session(screen);
    zelram::SystemMemory memory;
    zelram::VirtualBlockAllocator blocks;
    zelram::PerformanceClock clock;
    zelram::RunZelram(screen, memory, blocks, clock, [](unsigned ms) { Sleep(ms); });
    return 0;
}
