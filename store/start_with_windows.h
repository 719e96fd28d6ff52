#pragma once
// The start-with-Windows entry: a value in the Run key that "Launch at Windows
// startup" (Check1) writes and removes at once, saved or not.
#include <windows.h>

#include <string>

#include "store/registry.h"
#include "win32/message_box.h"

namespace store {

constexpr const char* kRunKeyPath = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr const char* kRunValueName = "Korvane";

// The command line the entry holds: the program's full path in quotes, so a
// folder with blanks starts the right program.
std::string RunCommand(const std::string& programFile);

// Writes the value in the machine-wide Run key or, where that is refused (a
// standard user), in the current user's; the copy under the current user goes
// when the machine-wide one is written, so the program never starts twice.
// ERROR_SUCCESS, or the machine-wide key's error when neither could be written.
LONG AddToRun(Registry& registry, const std::string& name, const std::string& command);
// Deletes the value from both Run keys. ERROR_SUCCESS when neither holds it
// any more (a refused deletion of a value that is not there is no failure),
// otherwise the error that kept it.
LONG RemoveFromRun(Registry& registry, const std::string& name);

// Check1's change: 0 removes the entry, 1 writes it with `programFile`, any
// other value (the greyed state) does neither. A refusal is told to the user.
void StartWithWindows(int check1, Registry& registry, win32::MessageBoxes& messages, HWND owner,
                      const std::string& programFile);

}  // namespace store
