#pragma once
// What a folder holds, by name: a test that something left nothing behind
// looks at every name, not only at the one it expects.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "win32/wide.h"

namespace testsupport {

// Every name in `folder`, sub-folders included, sorted; none when it does not
// exist. Names and paths in UTF-8.
inline std::vector<std::string> FolderNames(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW(win32::Widen(folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        const std::string name = win32::Narrow(found.cFileName);
        if (name != "." && name != "..") names.push_back(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace testsupport
