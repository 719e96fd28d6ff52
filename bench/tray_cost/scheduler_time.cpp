#include "bench/tray_cost/scheduler_time.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "tests/support/folder_names.h"
#include "win32/handle.h"

namespace traycost {

namespace {

constexpr char kProc[] = "Z:\\proc";

// A file of /proc, whole (its size reads as 0, so it is read to its end).
std::string ReadAll(const std::string& path) {
    win32::UniqueHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                   OPEN_EXISTING, 0, nullptr));
    std::string text;
    if (!file) return text;
    char chunk[4096];
    DWORD got = 0;
    while (ReadFile(file.get(), chunk, sizeof chunk, &got, nullptr) && got > 0) text.append(chunk, got);
    return text;
}

// The names of a folder's entries that are all digits.
std::vector<std::string> NumberedEntries(const std::string& folder) {
    std::vector<std::string> names = testsupport::FolderNames(folder);
    std::erase_if(names, [](const std::string& name) {
        return !std::all_of(name.begin(), name.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    });
    return names;
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// True when the command line's program is `name`: the file name that ends
// its first word, or its quoted first path, which may hold blanks.
bool NamesProgram(const std::string& line, const std::string& name) {
    std::string program;
    if (!line.empty() && line[0] == '"') {
        program = line.substr(1, line.find('"', 1) - 1);
    } else {
        const size_t exe = line.find(".exe");
        program = exe == std::string::npos ? line.substr(0, line.find(' ')) : line.substr(0, exe + 4);
    }
    const size_t slash = program.find_last_of("\\/");
    return (slash == std::string::npos ? program : program.substr(slash + 1)) == name;
}

}  // namespace

int UnixProcessOf(const std::wstring& image) {
    std::string name;
    for (wchar_t c : image) name += static_cast<char>(c);
    name = Lower(name);
    for (const std::string& pid : NumberedEntries(kProc)) {
        // Wine names a process by its Windows command line, e.g.
        // "Z:\...\zel2.exe" or "C:\windows\explorer.exe /desktop"; a program
        // started by name runs behind a launcher named start.exe.
        const std::string cmdline = ReadAll(std::string(kProc) + "\\" + pid + "\\cmdline");
        if (NamesProgram(Lower(cmdline.substr(0, cmdline.find('\0'))), name)) return std::atoi(pid.c_str());
    }
    return 0;
}

double SchedulerSeconds(int pid) {
    if (pid <= 0) return -1;
    const std::string tasks = std::string(kProc) + "\\" + std::to_string(pid) + "\\task";
    double nanoseconds = 0;
    bool any = false;
    for (const std::string& tid : NumberedEntries(tasks)) {
        const std::string stat = ReadAll(tasks + "\\" + tid + "\\schedstat");
        if (stat.empty()) continue;  // the thread ended meanwhile
        nanoseconds += std::strtod(stat.c_str(), nullptr);
        any = true;
    }
    return any ? nanoseconds / 1e9 : -1;
}

}  // namespace traycost
