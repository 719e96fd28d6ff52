#include "store/file_replace.h"

#include "win32/error_text.h"
#include "win32/handle.h"
#include "win32/wide.h"

namespace store {

namespace {

// The path for a wide call; a path that is not valid UTF-8 stops the call
// with the system's "invalid name" rather than naming some other file.
bool WidePath(const std::string& path, std::wstring& wide) {
    wide = win32::Widen(path);
    if (wide.empty()) SetLastError(ERROR_INVALID_NAME);
    return !wide.empty();
}

}  // namespace

HANDLE SystemFileSteps::Create(const std::string& path) {
    std::wstring wide;
    if (!WidePath(path, wide)) return INVALID_HANDLE_VALUE;
    return CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool SystemFileSteps::Write(HANDLE file, const std::string& bytes, DWORD& written) {
    return WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

bool SystemFileSteps::Flush(HANDLE file) { return FlushFileBuffers(file); }

bool SystemFileSteps::Replace(const std::string& from, const std::string& to) {
    std::wstring wideFrom, wideTo;
    if (!WidePath(from, wideFrom) || !WidePath(to, wideTo)) return false;
    return MoveFileExW(wideFrom.c_str(), wideTo.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

bool SystemFileSteps::Remove(const std::string& path) {
    std::wstring wide;
    return WidePath(path, wide) && DeleteFileW(wide.c_str());
}

SystemFileSteps& SystemFileSteps::Instance() {
    static SystemFileSteps steps;
    return steps;
}

bool ReplaceFileContents(const std::string& path, const std::string& bytes, std::string& error, FileSteps& steps) {
    const std::string temporary = path + ".new";
    {
        win32::UniqueHandle file(steps.Create(temporary));
        if (!file) {
            error = win32::ErrorText(GetLastError());
            return false;
        }
        DWORD written = 0;
        const bool wrote = steps.Write(file.get(), bytes, written);
        const bool ok = wrote && written == bytes.size() && steps.Flush(file.get());
        if (!ok) {
            // A write that comes up short succeeds, so GetLastError still holds
            // an older code (ERROR_ALREADY_EXISTS when a leftover was reused).
            const DWORD code = wrote && written != bytes.size() ? 0 : GetLastError();
            error = code ? win32::ErrorText(code) : "not all of it could be written";
            file.Reset();
            steps.Remove(temporary);
            return false;
        }
    }
    if (!steps.Replace(temporary, path)) {
        error = win32::ErrorText(GetLastError());
        steps.Remove(temporary);
        return false;
    }
    return true;
}

}  // namespace store
