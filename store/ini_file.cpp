#include "store/ini_file.h"

#include <windows.h>

#include "win32/wide.h"

namespace store {

std::string ReadIniValue(const std::string& section, const std::string& key, const std::string& defaultValue,
                         const std::string& file) {
    // The wide call, so that the file's path may hold any character; the file
    // itself stays as it is.
    const std::wstring path = win32::Widen(file);
    if (path.empty()) return defaultValue;  // no such file can exist (and no other is read)
    wchar_t buffer[1024] = {};
    const DWORD size = sizeof buffer / sizeof buffer[0];
    const DWORD n = GetPrivateProfileStringW(win32::Widen(section).c_str(), win32::Widen(key).c_str(),
                                             win32::Widen(defaultValue).c_str(), buffer, size, path.c_str());
    // Exactly the characters delivered, nothing of the buffer beyond them.
    return win32::Narrow(std::wstring_view(buffer, n < size ? n : size - 1));
}

}  // namespace store
