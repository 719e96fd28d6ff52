// Each pack imported for real by the test prefix's registry editor, the way
// the optimizer runs it, then read back from the registry: Apply leaves every
// value as its file says, and Restore afterwards leaves every value as the
// undo file says, or gone where the undo deletes it. The editor reports
// nothing in silent mode (it exits 0 even for a missing file), so only the
// registry tells whether an import happened.
#include <windows.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/resources/pack_files.h"
#include "tests/support/reg_file.h"
#include "win32/handle.h"

namespace {

using packfiles::Pack;

std::string RegistryEditor() {
    char folder[MAX_PATH] = {};
    const UINT length = GetWindowsDirectoryA(folder, MAX_PATH);
    std::string path(folder, length);
    path.append("\\regedit.exe");
    return path;
}

// Runs "<editor> /s "<Data>\<name>"" and waits for it; false when it did not start or end.
bool Import(const std::string& name) {
    const std::string editor = RegistryEditor();
    std::string command = "\"";
    command.append(editor).append("\" /s \"").append(packfiles::PathOf(name)).append("\"");
    STARTUPINFOA startup{sizeof startup};
    PROCESS_INFORMATION started{};
    if (!CreateProcessA(editor.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started))
        return false;
    win32::UniqueHandle process(started.hProcess);
    win32::UniqueHandle thread(started.hThread);
    return WaitForSingleObject(process.get(), 30000) == WAIT_OBJECT_0;
}

std::string Unreadable(LSTATUS status) {
    std::string text = "unreadable (error ";
    return text.append(std::to_string(status)).append(")");
}

// What the registry holds for a value of a file, in the file's own notation
// ("dword:00000040", "\"64\"", "hex:40,00"), or "absent".
std::string Held(const regfile::Value& value) {
    HKEY root{};
    std::string subkey;
    if (!regfile::SplitKey(value.key, &root, &subkey)) return "unknown root";
    DWORD type = 0, size = 0;
    const char* name = value.name.empty() ? nullptr : value.name.c_str();
    LSTATUS status = RegGetValueA(root, subkey.c_str(), name, RRF_RT_ANY | RRF_NOEXPAND, &type, nullptr, &size);
    if (status == ERROR_FILE_NOT_FOUND) return "absent";
    if (status != ERROR_SUCCESS) return Unreadable(status);
    std::vector<unsigned char> data(size);
    status = RegGetValueA(root, subkey.c_str(), name, RRF_RT_ANY | RRF_NOEXPAND, &type, data.data(), &size);
    if (status != ERROR_SUCCESS) return Unreadable(status);
    data.resize(size);

    regfile::Value held;
    if (type == REG_DWORD && size == 4) {
        held.kind = regfile::Kind::Dword;
        held.dword = data[0] | data[1] << 8 | data[2] << 16 | static_cast<DWORD>(data[3]) << 24;
    } else if (type == REG_SZ) {
        held.kind = regfile::Kind::String;
        held.text.assign(data.begin(), data.end());
        held.text.resize(held.text.find('\0') == std::string::npos ? held.text.size() : held.text.find('\0'));
    } else if (type == REG_BINARY) {
        held.kind = regfile::Kind::Binary;
        held.bytes = data;
    } else {
        return std::string("a value of type ").append(std::to_string(type));
    }
    return regfile::DataText(held);
}

// "key\name: file says X, registry holds Y" for every value not as the file says.
std::vector<std::string> Mismatches(const std::string& name) {
    const regfile::File file = packfiles::Load(name);
    std::vector<std::string> wrong = file.problems;
    for (const auto& value : file.values) {
        const std::string expected = value.kind == regfile::Kind::Delete ? "absent" : regfile::DataText(value);
        const std::string held = Held(value);
        if (held != expected) {
            std::string line = value.key;
            line.append("\\").append(value.name).append(": ").append(name).append(" says ").append(expected);
            line.append(", the registry holds ").append(held);
            wrong.push_back(line);
        }
    }
    return wrong;
}

std::vector<Pack> AllPacks() {
    std::vector<Pack> packs = packfiles::Packs2kXp();
    const auto& nine = packfiles::Packs9x();
    packs.insert(packs.end(), nine.begin(), nine.end());
    return packs;
}

class PackImport : public testing::TestWithParam<Pack> {};

// Every apply file in turn (the memory sizes one over another, the cache
// levels likewise), then the one restore file, which must take back all of them.
TEST_P(PackImport, ApplyTakesEffectAndRestoreTakesItBack) {
    const Pack& pack = GetParam();
    for (const auto& apply : pack.applies) {
        if (apply == pack.restore) continue;  // Medium: checked as the restore below
        ASSERT_TRUE(Import(apply)) << "the registry editor did not run for " << apply;
        EXPECT_THAT(Mismatches(apply), testing::IsEmpty()) << "after importing " << apply;
    }
    ASSERT_TRUE(Import(pack.restore)) << "the registry editor did not run for " << pack.restore;
    EXPECT_THAT(Mismatches(pack.restore), testing::IsEmpty()) << "after importing " << pack.restore;
}

INSTANTIATE_TEST_SUITE_P(AllPacks, PackImport, testing::ValuesIn(AllPacks()),
                         [](const testing::TestParamInfo<Pack>& info) { return std::string(info.param.label); });

}  // namespace
