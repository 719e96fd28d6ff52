/*
 * Turns Check1's state into Run-key writes and deletions through the Registry seam, so a test can
 * stand in for the system registry. AddToRun tries the machine-wide key before the current user's,
 * RemoveFromRun tries both, and StartWithWindows shows one warning, with the system's error text,
 * when the chosen step fails.
 */
#include "store/start_with_windows.h"

#include "win32/error_text.h"

namespace store {

std::string RunCommand(const std::string& programFile) {
    std::string command = programFile;
    // Example: C:\My Apps\tool.exe becomes "C:\My Apps\tool.exe"; nothing inside the path is
    // escaped.
    command.insert(command.begin(), '"');
    command.push_back('"');
    return command;
}

LONG AddToRun(Registry& registry, const std::string& name, const std::string& command) {
    const LONG machine = registry.SaveString(HKEY_LOCAL_MACHINE, kRunKeyPath, name, command);
    if (machine == ERROR_SUCCESS) {
        // Its result is ignored, so a per-user copy that is absent or stays does not turn the
        // machine-wide success into a failure.
        registry.DeleteValue(HKEY_CURRENT_USER, kRunKeyPath, name);
        return ERROR_SUCCESS;
    }
    return registry.SaveString(HKEY_CURRENT_USER, kRunKeyPath, name, command) == ERROR_SUCCESS ? ERROR_SUCCESS
                                                                                               : machine;
}

LONG RemoveFromRun(Registry& registry, const std::string& name) {
    // Only the first value that stays decides the result; a later one in the other hive does not
    // replace it.
    LONG kept = ERROR_SUCCESS;
    for (HKEY hive : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
        const LONG result = registry.DeleteValue(hive, kRunKeyPath, name);
        // A standard user may not delete under the machine's key even where
        // there is nothing to delete: only a value that stays is a failure.
        if (result != ERROR_SUCCESS && result != ERROR_FILE_NOT_FOUND && kept == ERROR_SUCCESS &&
            registry.HasValue(hive, kRunKeyPath, name))
            kept = result;
    }
    return kept;
}

void StartWithWindows(int check1, Registry& registry, win32::MessageBoxes& messages, HWND owner,
                      const std::string& programFile) {
    std::string problem;
    if (check1 == 0) {
        if (const LONG result = RemoveFromRun(registry, kRunValueName); result != ERROR_SUCCESS) {
            problem = "Korvane could not remove its entry for starting with Windows: ";
            problem += win32::ErrorText(static_cast<DWORD>(result));
        }
    }
    // Values other than 0 and 1 match neither test, leave problem empty and show nothing.
    if (check1 == 1) {
        if (const LONG result = AddToRun(registry, kRunValueName, RunCommand(programFile)); result != ERROR_SUCCESS) {
            problem = "Korvane could not set itself to start with Windows, neither for all users nor for you: ";
            problem += win32::ErrorText(static_cast<DWORD>(result));
        }
    }
    if (!problem.empty()) messages.Show(owner, problem, win32::kAppTitle, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace store
