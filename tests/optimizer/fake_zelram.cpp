// Stands in for the purge tool in the tests of the program start: writes the
// command line it got, how its window was to be shown and the console it got
// to started.txt beside itself, then ends.
#include <windows.h>

#include <cstdio>
#include <string>

int main() {
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string record = self;
    record = record.substr(0, record.find_last_of('\\') + 1) + "started.txt";
    STARTUPINFOA si{};
    si.cb = sizeof si;
    GetStartupInfoA(&si);
    const std::string partial = record + ".part";
    FILE* f = std::fopen(partial.c_str(), "wb");
    if (!f) return 1;
    std::fprintf(f, "%s\n%lu\n%u\n", GetCommandLineA(), static_cast<unsigned long>(si.dwFlags), si.wShowWindow);
    // Then whether it has a console window, and whether that is on screen.
    const HWND console = GetConsoleWindow();
    std::fprintf(f, "%d %d\n", console != nullptr, console != nullptr && IsWindowVisible(console));
    std::fclose(f);
    // Whole or not at all: the test reads it as soon as it appears.
    return MoveFileA(partial.c_str(), record.c_str()) ? 0 : 1;
}
