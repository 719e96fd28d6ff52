/*
 * Builds a temporary copy of the program folder and removes it again. The constructor makes a
 * folder named for this process under the temp path and copies zel2.exe and the plain files of
 * Data into it. It records each file it copied and then writes the settings bytes as Settings.inf.
 * The destructor deletes the recorded files and the two option files, then the Data folder, then
 * the folder itself, so both folders are empty when they are removed.
 */
#include "bench/tray_cost/program_copy.h"

#include <windows.h>

#include "win32/wide.h"

namespace traycost {

namespace {

std::wstring Wide(const std::string& path) { return win32::Widen(path); }

// CREATE_ALWAYS replaces any file already there. The result is true only when every byte was
// written, and the handle is closed either way.
bool WriteBytes(const std::string& path, const std::string& bytes) {
    HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                    written == bytes.size();
    CloseHandle(file);
    return ok;
}

}  // namespace

ProgramCopy::ProgramCopy(const std::string& programFolder, const std::string& name, const std::string& settings) {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    // The process id keeps runs in different processes apart. For example, name "Korvane Tray
    // Cost" and process 1234 give the temp path, which GetTempPathW returns with its trailing
    // backslash, followed by "Korvane Tray Cost-1234".
    folder_ = win32::Narrow(temp) + name + "-" + std::to_string(GetCurrentProcessId());
    // A folder that already exists is reused. Any other failure returns with ready_ still false.
    if (!CreateDirectoryW(Wide(folder_).c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) return;
    CreateDirectoryW(Wide(folder_ + "\\Data").c_str(), nullptr);
    const std::string source = programFolder + "\\";
    std::vector<std::string> copied = {"zel2.exe"};
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW(Wide(source + "Data\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                copied.push_back("Data\\" + win32::Narrow(found.cFileName));
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    bool ok = true;
    // Only copies that succeed join files_, so the destructor deletes only what was written. A
    // Data file that fails to copy is skipped, but a zel2.exe that fails makes the copy not ready.
    for (const std::string& file : copied) {
        if (CopyFileW(Wide(source + file).c_str(), Wide(folder_ + "\\" + file).c_str(), FALSE))
            files_.push_back(file);
        else if (file == "zel2.exe")
            ok = false;
    }
    ready_ = WriteBytes(folder_ + "\\Settings.inf", settings) && ok;
}

ProgramCopy::~ProgramCopy() {
    // What zel2 may have written beside itself goes too.
    for (const char* extra : {"Settings.inf", "Boost.inf"}) files_.push_back(extra);
    for (const std::string& file : files_) DeleteFileW(Wide(folder_ + "\\" + file).c_str());
    RemoveDirectoryW(Wide(folder_ + "\\Data").c_str());
    RemoveDirectoryW(Wide(folder_).c_str());
}

}  // namespace traycost
