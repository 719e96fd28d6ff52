#include "file_replace.h"

#include <windows.h>

#include "error_text.h"
#include "handle.h"

namespace store {

bool ReplaceFileContents(const std::string& path, const std::string& bytes, std::string& error) {
    const std::string temporary = path + ".new";
    {
        win32::UniqueHandle file(CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                             FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) {
            error = win32::ErrorText(GetLastError());
            return false;
        }
        DWORD written = 0;
        const BOOL ok = WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                        written == bytes.size() && FlushFileBuffers(file.get());
        if (!ok) {
            const DWORD code = GetLastError();
            error = code ? win32::ErrorText(code) : "not all of it could be written";
            file.Reset();
            DeleteFileA(temporary.c_str());
            return false;
        }
    }
    if (!MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = win32::ErrorText(GetLastError());
        DeleteFileA(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace store
