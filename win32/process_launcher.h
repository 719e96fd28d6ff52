#pragma once
// Starting another program as a new process, behind a seam so that tests can
// see what would start without starting it.
#include <windows.h>

#include <string>

namespace win32 {

class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // Starts the program file at the full `path` with no arguments, its window
    // shown as `showCommand` (SW_HIDE, SW_SHOWNORMAL...), without waiting and
    // without keeping a handle. On failure `error` says why.
    virtual bool Start(const std::string& path, int showCommand, std::string& error) = 0;
};

// CreateProcessA with the path as the application name, so that no other
// program can be started by accident, and quoted as the command line, so that
// a folder with blanks works.
class SystemProcessLauncher final : public ProcessLauncher {
public:
    bool Start(const std::string& path, int showCommand, std::string& error) override;
    static SystemProcessLauncher& Instance();
};

}  // namespace win32
