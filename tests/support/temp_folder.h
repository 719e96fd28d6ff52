#pragma once
// A fresh folder under the system's temporary folder, removed with what it holds.
// Paths are UTF-8, as in the programs, and go to the wide calls.
#include <windows.h>

#include <string>

#include "win32/wide.h"

namespace testsupport {

// Every byte of the file at `path`, or "<missing>" when it cannot be opened.
inline std::string ReadFileBytes(const std::string& path) {
    HANDLE h = CreateFileW(win32::Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return "<missing>";
    std::string bytes(GetFileSize(h, nullptr), '\0');
    DWORD got = 0;
    ReadFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr);
    CloseHandle(h);
    bytes.resize(got);
    return bytes;
}

// Makes the file at `path` hold exactly `bytes`.
inline void WriteFileBytes(const std::string& path, const std::string& bytes) {
    HANDLE h = CreateFileW(win32::Widen(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
    DWORD written = 0;
    WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(h);
}

class TempFolder {
public:
    explicit TempFolder(const std::string& name) {
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        path_ = win32::Narrow(temp) + name + "-" + std::to_string(GetCurrentProcessId());
        CreateDirectoryW(win32::Widen(path_).c_str(), nullptr);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        const std::wstring path = win32::Widen(path_);
        WIN32_FIND_DATAW found{};
        HANDLE search = FindFirstFileW((path + L"\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring name = found.cFileName;
                if (name != L"." && name != L"..") DeleteFileW((path + L"\\" + name).c_str());
            } while (FindNextFileW(search, &found));
            FindClose(search);
        }
        RemoveDirectoryW(path.c_str());
    }
    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "\\" + name; }

    // Writes `bytes` exactly as given; the file's path.
    std::string Write(const std::string& name, const std::string& bytes) const {
        WriteFileBytes(File(name), bytes);
        return File(name);
    }
    std::string Read(const std::string& name) const { return ReadFileBytes(File(name)); }

private:
    std::string path_;
};

}  // namespace testsupport
