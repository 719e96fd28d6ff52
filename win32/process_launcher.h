#pragma once
// Starting another program as a new process, behind a seam so that tests can
// see what would start without starting it.
#include <windows.h>

#include <string>

namespace win32 {

class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // Starts the program file at the full path `application` with the whole
    // `commandLine` (program first, as the program sees it), its window shown
    // as `showCommand` (SW_HIDE, SW_SHOWNORMAL...), without waiting and without
    // keeping a handle. On failure `error` says why.
    virtual bool StartProcess(const std::string& application, const std::string& commandLine, int showCommand,
                              std::string& error) = 0;
    // The program at `path` with no arguments; the path quoted as its command
    // line, so that a folder with blanks works.
    bool Start(const std::string& path, int showCommand, std::string& error);
};

// CreateProcessA with the path as the application name, so that no other
// program can be started by accident.
class SystemProcessLauncher final : public ProcessLauncher {
public:
    bool StartProcess(const std::string& application, const std::string& commandLine, int showCommand,
                      std::string& error) override;
    static SystemProcessLauncher& Instance();
};

}  // namespace win32
