#pragma once
// The tweak packs as seen from outside: a pack row's buttons on its panel, and
// the registry after the system's editor imported a pack file.
#include <windows.h>

#include <string>
#include <vector>

#include "tests/e2e/program_driver.h"
#include "tests/support/reg_file.h"

namespace e2e {

// The value as the registry holds it, in the file's own notation, or "-" when absent.
inline std::string RegistryData(const regfile::Value& v) {
    HKEY root = nullptr;
    std::string subkey;
    if (!regfile::SplitKey(v.key, &root, &subkey)) return "?";
    BYTE data[4096] = {};
    DWORD size = sizeof data, type = 0;
    if (RegGetValueA(root, subkey.c_str(), v.name.empty() ? nullptr : v.name.c_str(), RRF_RT_ANY | RRF_NOEXPAND,
                     &type, data, &size) != ERROR_SUCCESS)
        return "-";
    regfile::Value read = v;
    if (type == REG_DWORD) {
        read.kind = regfile::Kind::Dword;
        read.dword = *reinterpret_cast<DWORD*>(data);
    } else if (type == REG_SZ) {
        read.kind = regfile::Kind::String;
        read.text = reinterpret_cast<const char*>(data);
    } else {
        read.kind = regfile::Kind::Binary;
        read.bytes.assign(data, data + size);
    }
    return regfile::DataText(read);
}

// The values of the pack file in the program copy's Data folder that the
// registry does not hold as the file writes them, each with what it holds.
inline std::vector<std::string> ValuesNotAsIn(const ProgramCopy& copy, const std::string& packFile) {
    const regfile::File file = regfile::Parse(copy.folder().Read("Data\\" + packFile));
    if (file.values.empty()) return {"no values in " + packFile};
    std::vector<std::string> differ;
    for (const regfile::Value& v : file.values)
        if (RegistryData(v) != regfile::DataText(v)) differ.push_back(regfile::Identity(v) + " = " + RegistryData(v));
    return differ;
}

// Waits (the editor runs on its own) until every value of the file is in the
// registry as the file writes it; the values that still differ otherwise.
inline std::vector<std::string> WaitForImport(const ProgramCopy& copy, const std::string& packFile) {
    std::vector<std::string> differ;
    const ULONGLONG until = GetTickCount64() + 20000;
    while (!(differ = ValuesNotAsIn(copy, packFile)).empty() && GetTickCount64() < until) Sleep(100);
    return differ;
}

// The Apply or Restore button of a pack row of a panel: the upper row is 2k/XP, the lower 98/ME.
inline HWND PackButton(const RunningProgram& program, const std::string& panelTitle, const std::string& text,
                       bool upper) {
    HWND panel = RunningProgram::FindIn(program.window(), "KorvaneContainer", panelTitle);
    if (!panel) return nullptr;
    HWND best = nullptr;
    LONG bestTop = 0;
    for (HWND w = GetWindow(panel, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
        if (RunningProgram::TextOf(w) != text) continue;
        RECT r{};
        GetWindowRect(w, &r);
        if (!best || (upper ? r.top < bestTop : r.top > bestTop)) best = w, bestTop = r.top;
    }
    return best;
}

}  // namespace e2e
