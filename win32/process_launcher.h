#pragma once
// Starting another program as a new process, behind a seam so that tests can
// see what would start without starting it.
#include <windows.h>

#include <string>

#include "win32/handle.h"

namespace win32 {

class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // Starts the program file at the full path `application` with the whole
    // `commandLine` (program first, as the program sees it), its window shown
    // as `showCommand` (SW_HIDE, SW_SHOWNORMAL...), without waiting. The
    // started process, which a caller may wait on or drop; empty on failure,
    // and then `error` says why.
    virtual UniqueHandle StartProcess(const std::string& application, const std::string& commandLine,
                                      int showCommand, std::string& error) = 0;
    // The program at `path` with no arguments; the path quoted as its command
    // line, so that a folder with blanks works.
    UniqueHandle Start(const std::string& path, int showCommand, std::string& error);
};

// CreateProcessW with the path as the application name, so that no other
// program can be started by accident.
class SystemProcessLauncher final : public ProcessLauncher {
public:
    UniqueHandle StartProcess(const std::string& application, const std::string& commandLine, int showCommand,
                              std::string& error) override;
    static SystemProcessLauncher& Instance();
};

}  // namespace win32
