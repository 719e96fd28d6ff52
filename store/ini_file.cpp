#include "ini_file.h"

#include <windows.h>

namespace store {

std::string ReadIniValue(const std::string& section, const std::string& key, const std::string& defaultValue,
                         const std::string& file) {
    char buffer[1024] = {};
    const DWORD n = GetPrivateProfileStringA(section.c_str(), key.c_str(), defaultValue.c_str(), buffer,
                                             sizeof buffer, file.c_str());
    // Exactly the characters delivered, nothing of the buffer beyond them.
    return std::string(buffer, n < sizeof buffer ? n : sizeof buffer - 1);
}

}  // namespace store
