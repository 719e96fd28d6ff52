#pragma once
// The system's text for an error code, for messages a user reads.
#include <windows.h>

#include <string>

namespace win32 {

// Without the line break the system ends it with.
std::string ErrorText(DWORD code);

}  // namespace win32
