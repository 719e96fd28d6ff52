#pragma once
// A reader for the registry files of the tweak packs: key lines, "Name"=data
// lines and "; ..." comments, as the registry editor imports them. It reports
// what it cannot read instead of skipping it, so a malformed line fails a test.
#include <windows.h>

#include <string>
#include <vector>

namespace regfile {

enum class Kind { Dword, String, Binary, Delete };

struct Value {
    std::string key;   // as written, e.g. HKEY_LOCAL_MACHINE\SYSTEM\...
    std::string name;  // empty for the key's default value (@)
    Kind kind = Kind::Delete;
    DWORD dword = 0;
    std::string text;                  // Kind::String
    std::vector<unsigned char> bytes;  // Kind::Binary
    int line = 0;                      // 1-based
    bool commented = false;            // the line above is a "; ..." comment
};

struct File {
    std::vector<Value> values;
    std::vector<std::string> problems;  // "line N: ..."
};

// Lines may end in CR LF or LF; the line ends themselves are checked elsewhere.
File Parse(const std::string& text);

// The value's identity in the registry, which ignores case: "hkey_...\key\name".
std::string Identity(const Value& value);

// The data as the file writes it ("dword:00000040", "\"64\"", "hex:40,00", "-").
std::string DataText(const Value& value);

// The root key and the path below it; false for a root the packs do not use.
bool SplitKey(const std::string& key, HKEY* root, std::string* subkey);

}  // namespace regfile
