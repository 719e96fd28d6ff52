#pragma once
// The RAM panel's memory figures as the user reads them, and this machine's
// own figures to hold them against.
#include <windows.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "tests/e2e/panels.h"
#include "tests/e2e/program_driver.h"

namespace e2e {

// The first label of the RAM panel whose text starts with `prefix`, or null.
inline HWND LabelStartingWith(const RunningProgram& program, const std::string& prefix) {
    struct Search {
        const std::string* prefix;
        HWND found;
    } search{&prefix, nullptr};
    EnumChildWindows(
        Panel(program, kPanelTitles[0]),
        [](HWND w, LPARAM p) CALLBACK -> BOOL {
            auto* s = reinterpret_cast<Search*>(p);
            char name[64] = {};
            GetClassNameA(w, name, sizeof name);
            if (lstrcmpiA(name, "Static") != 0 || RunningProgram::TextOf(w).rfind(*s->prefix, 0) != 0) return TRUE;
            s->found = w;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The label on the same row as `w` (same top) whose text starts with `prefix`:
// "Tot." stands on the RAM row and on the swap row alike.
inline HWND LabelBeside(HWND w, const std::string& prefix) {
    RECT row{};
    GetWindowRect(w, &row);
    for (HWND other = GetWindow(GetParent(w), GW_CHILD); other; other = GetWindow(other, GW_HWNDNEXT)) {
        RECT r{};
        GetWindowRect(other, &r);
        if (other != w && r.top == row.top && RunningProgram::TextOf(other).rfind(prefix, 0) == 0) return other;
    }
    return nullptr;
}

inline MEMORYSTATUSEX MachineMemory() {
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    GlobalMemoryStatusEx(&status);
    return status;
}

inline std::int64_t Megabytes(DWORDLONG bytes) { return std::llround(static_cast<double>(bytes) / 1048576.0); }

// Physical memory in use, in percent, as the machine reports it now.
inline int MachineRamLoad() {
    const MEMORYSTATUSEX s = MachineMemory();
    if (s.ullTotalPhys == 0) return 0;
    return static_cast<int>(std::llround(100.0 * static_cast<double>(s.ullTotalPhys - s.ullAvailPhys) /
                                         static_cast<double>(s.ullTotalPhys)));
}

}  // namespace e2e
