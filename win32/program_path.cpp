#include "win32/program_path.h"

#include <windows.h>

#include "win32/wide.h"

namespace win32 {

std::string ProgramFile() {
    // The wide call: the ANSI one turns a folder name outside the code page into question marks.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return {};
        if (n < path.size()) {
            path.resize(n);
            return Narrow(path);
        }
        path.resize(path.size() * 2);  // a long path: try again with room for it
    }
}

std::string ProgramFolder() {
    const std::string path = ProgramFile();
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace win32
