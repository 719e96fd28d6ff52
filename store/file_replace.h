#pragma once
// Writing a whole file so that a failure never leaves it cut short: the bytes
// go to a temporary file beside it, which then takes its place.
#include <windows.h>

#include <string>

namespace store {

// The file-system calls of a replacement, behind a seam so that tests can make
// any one of them fail. A call that fails leaves its reason in GetLastError,
// as the system's own calls do.
class FileSteps {
public:
    virtual ~FileSteps() = default;
    // A new file for writing, or an old one cut to nothing; INVALID_HANDLE_VALUE on failure.
    virtual HANDLE Create(const std::string& path) = 0;
    // `written` says how much went in, which may be less than asked.
    virtual bool Write(HANDLE file, const std::string& bytes, DWORD& written) = 0;
    virtual bool Flush(HANDLE file) = 0;
    // `from` takes the place of `to`, which may exist.
    virtual bool Replace(const std::string& from, const std::string& to) = 0;
    virtual bool Remove(const std::string& path) = 0;
};

// CreateFileW, WriteFile, FlushFileBuffers, MoveFileExW (written through) and
// DeleteFileW, the paths in UTF-8.
class SystemFileSteps final : public FileSteps {
public:
    HANDLE Create(const std::string& path) override;
    bool Write(HANDLE file, const std::string& bytes, DWORD& written) override;
    bool Flush(HANDLE file) override;
    bool Replace(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& path) override;
    static SystemFileSteps& Instance();
};

// True when `path` now holds exactly `bytes`; otherwise the old file is as it
// was, no temporary file is left beside it, and `error` says why.
bool ReplaceFileContents(const std::string& path, const std::string& bytes, std::string& error,
                         FileSteps& steps = SystemFileSteps::Instance());

}  // namespace store
