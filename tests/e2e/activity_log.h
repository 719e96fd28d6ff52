#pragma once
// The purge activity log on the "Defrag Activity Monitor" panel, the purge
// notice on the RAM panel and the purge tool's processes, as seen from outside.
#include <windows.h>
#include <tlhelp32.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/e2e/panels.h"
#include "tests/e2e/program_driver.h"
#include "tests/e2e/remote_reading.h"
#include "win32/handle.h"

namespace e2e {

// The notice the RAM panel shows while a fast purge runs.
inline constexpr const char* kPurgeNotice = "Deframmentazione in corso......";

inline HWND ActivityLog(const RunningProgram& program) {
    return RunningProgram::FindClassIn(Panel(program, "Defrag Activity Monitor"), "ListBox");
}

inline std::vector<std::string> LogLines(const RunningProgram& program) { return ListLines(ActivityLog(program)); }

// The lines that match `form` (a whole line).
inline std::vector<std::string> LinesLike(const std::vector<std::string>& lines, const std::string& form) {
    std::vector<std::string> found;
    const std::regex pattern(form);
    for (const std::string& line : lines)
        if (std::regex_match(line, pattern)) found.push_back(line);
    return found;
}

// A purge line: the time, the kind, the command and the two loads, each after
// five blanks; the kind and the command are padded to a fixed width.
inline constexpr const char* kManualNormalLine = R"(\d\d:\d\d:\d\d     Norm\.-Defrag        Manual        \d+%     \d+%)";
inline constexpr const char* kManualFastLine = R"(\d\d:\d\d:\d\d      Fast-Defrag         Manual        \d+%     \d+%)";
inline constexpr const char* kAutomaticFastLine =
    R"(\d\d:\d\d:\d\d      Fast-Defrag       Automatic      (\d+)%     (\d+)%)";
inline constexpr const char* kAnyAutomaticPurgeLine = R"(.*Defrag +Automatic .*)";

// Seconds since midnight of a line's "hh:mm:ss", or -1.
inline int LineSeconds(const std::string& line) {
    std::smatch m;
    if (!std::regex_search(line, m, std::regex(R"(^(\d\d):(\d\d):(\d\d))"))) return -1;
    return std::stoi(m[1]) * 3600 + std::stoi(m[2]) * 60 + std::stoi(m[3]);
}

inline int Seconds(const SYSTEMTIME& t) { return t.wHour * 3600 + t.wMinute * 60 + t.wSecond; }

inline SYSTEMTIME LocalNow() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return now;
}

// Ids of the running processes started by `parent` from a file named `exe`.
inline std::vector<DWORD> ChildProcesses(DWORD parent, const char* exe) {
    std::vector<DWORD> ids;
    win32::UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot) return ids;
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot.get(), &entry); more; more = Process32Next(snapshot.get(), &entry))
        if (entry.th32ParentProcessID == parent && lstrcmpiA(entry.szExeFile, exe) == 0)
            ids.push_back(entry.th32ProcessID);
    return ids;
}

// The file a running process was started from, or empty.
inline std::string ProcessFile(HANDLE process) {
    char path[MAX_PATH] = {};
    DWORD size = sizeof path;
    if (!QueryFullProcessImageNameA(process, 0, path, &size)) return {};
    return path;
}

}  // namespace e2e
