#pragma once
// What a folder holds, by name: a test that something left nothing behind
// looks at every name, not only at the one it expects.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

namespace testsupport {

// Every name in `folder`, sub-folders included, sorted; none when it does not exist.
inline std::vector<std::string> FolderNames(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found{};
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        const std::string name = found.cFileName;
        if (name != "." && name != "..") names.push_back(name);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace testsupport
