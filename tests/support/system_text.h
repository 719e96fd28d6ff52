#pragma once
// The system's own words for an error code, as a user would read them in a
// message: what a test expects after the surrounding words it spells out.
#include <windows.h>

#include <string>

namespace testsupport {

// FormatMessage's text for `code`, without the line break it ends with.
inline std::string SystemText(DWORD code) {
    char text[512] = {};
    DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text,
                             sizeof text, nullptr);
    while (n && (text[n - 1] == '\r' || text[n - 1] == '\n' || text[n - 1] == ' ')) text[--n] = '\0';
    return text;
}

}  // namespace testsupport
