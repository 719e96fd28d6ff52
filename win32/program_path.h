#pragma once
// Where the running program lies.
#include <string>

namespace win32 {

// The full path of the running executable, in UTF-8 (see wide.h).
std::string ProgramFile();
// Its folder, without a backslash at the end ("." when it cannot be told).
std::string ProgramFolder();

}  // namespace win32
