#pragma once
// Writing a whole file so that a failure never leaves it cut short: the bytes
// go to a temporary file beside it, which then takes its place.
#include <string>

namespace store {

// True when `path` now holds exactly `bytes`; otherwise the old file is as it
// was and `error` says why.
bool ReplaceFileContents(const std::string& path, const std::string& bytes, std::string& error);

}  // namespace store
