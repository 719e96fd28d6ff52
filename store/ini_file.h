#pragma once
// One value of an INI-style file, as the option loaders read it.
#include <string>

namespace store {

// The value of `key` in `section` of the file at the full path `file`: names
// match without regard to case, the first line of a key counts, blanks around
// the value are dropped, and at most 1023 characters come back. A missing
// file, section or key gives `defaultValue`.
std::string ReadIniValue(const std::string& section, const std::string& key, const std::string& defaultValue,
                         const std::string& file);

}  // namespace store
