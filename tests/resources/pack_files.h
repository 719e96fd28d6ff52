#pragma once
// The tweak packs' registry files as shipped in the program folder's Data.
#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/reg_file.h"
#include "win32/handle.h"

namespace packfiles {

// The program folder's Data as Windows sees it, with backslashes.
inline std::string DataFolder() {
    std::string folder = KORVANE_DATA_DIR;
    for (char& c : folder)
        if (c == '/') c = '\\';
    return folder;
}

inline std::string PathOf(const std::string& name) {
    std::string path = DataFolder();
    path.append("\\").append(name);
    return path;
}

// The file's bytes; false when it cannot be opened.
inline bool ReadBytes(const std::string& name, std::string* bytes) {
    win32::UniqueHandle file(CreateFileA(PathOf(name).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    bytes->assign(GetFileSize(file.get(), nullptr), '\0');
    DWORD got = 0;
    if (!ReadFile(file.get(), bytes->data(), static_cast<DWORD>(bytes->size()), &got, nullptr)) return false;
    bytes->resize(got);
    return true;
}

// The parsed file; an unreadable file parses as one with a problem.
inline regfile::File Load(const std::string& name) {
    std::string bytes;
    if (!ReadBytes(name, &bytes)) {
        regfile::File missing;
        missing.problems.push_back(name + ": cannot be opened");
        return missing;
    }
    return regfile::Parse(bytes);
}

// A pack: the files its Apply may run and the file its Restore runs.
struct Pack {
    const char* label;
    std::vector<std::string> applies;
    std::string restore;
};

// Test failures name the pack instead of dumping its bytes.
inline void PrintTo(const Pack& pack, std::ostream* out) { *out << pack.label; }

// Which file runs when, as the optimizer's catalogue has it.
inline const std::vector<Pack>& Packs2kXp() {
    static const std::vector<Pack> packs = {
        {"SystemBoost2kXp",
         {"sysboost_XP128MB.reg", "sysboost_XP256MB.reg", "sysboost_XP384MB.reg", "sysboost_XP512MB.reg"},
         "sysboost_XPundo.reg"},
        {"Internet2kXp", {"weboost2kXp.reg"}, "weboost2kXpundo.reg"},
        {"Lan2kXp", {"lanboost2k.reg"}, "lanboost2kundo.reg"},
    };
    return packs;
}

inline const std::vector<Pack>& Packs9x() {
    static const std::vector<Pack> packs = {
        {"SystemBoost9x", {"sysboost_9xAll.reg"}, "sysboost_9xAllundo.reg"},
        // Restore runs the Medium level, so Medium must put back what the others set.
        {"CacheBoost", {"ZELMedium.reg", "ZELFast.reg", "ZELSuper.reg", "ZELTurbo.reg"}, "ZELMedium.reg"},
        {"Internet9x", {"weboost9X.reg"}, "weboost9Xundo.reg"},
        {"Lan9x", {"lanboost9x.reg"}, "lanboost9xundo.reg"},
    };
    return packs;
}

}  // namespace packfiles
