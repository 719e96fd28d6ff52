#pragma once
// Paths and texts are UTF-8 inside the programs and UTF-16 at the system's
// wide calls: a folder name outside the ANSI code page (a user's Downloads
// folder under a non-Latin name) then reaches every call as it is.
#include <windows.h>

#include <string>
#include <string_view>

namespace win32 {

// UTF-8 to UTF-16. Invalid UTF-8 gives an empty text: a path that does not
// convert must name no file at all rather than some other one.
inline std::wstring Widen(std::string_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (n <= 0) return {};
    std::wstring wide(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), n);
    return wide;
}

// UTF-16 to UTF-8. A lone surrogate gives an empty text, as in Widen.
inline std::string Narrow(std::wstring_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int n = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), size, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return {};
    std::string narrow(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), size, narrow.data(), n, nullptr, nullptr);
    return narrow;
}

}  // namespace win32
