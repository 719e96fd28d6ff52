#pragma once
// Saving and loading the two option files in the program folder. A save
// replaces the whole file at once, then confirms itself with the saved notice
// and a beep; a save that fails tells the user which file and why, and the old
// file stays as it was.
#include <windows.h>

#include <functional>
#include <span>
#include <string>

#include "store/file_replace.h"
#include "store/option_files.h"
#include "win32/beeper.h"
#include "win32/message_box.h"

namespace store {

// Every part is given: the owner of the store has the machine.
struct OptionStoreSeams {
    win32::MessageBoxes* messages = nullptr;
    win32::Beeper* beeper = nullptr;
    std::function<void()> yield;                 // lets pending window events run
    std::function<void()> showNotice;            // "Options have been Saved!"
    std::function<std::string()> programFolder;  // where the files lie
    std::function<HWND()> owner;                 // the window a message box belongs to
    FileSteps* files = nullptr;                  // the file-system calls of a save
};

class OptionStore {
public:
    OptionStore(OptionControls& controls, OptionStoreSeams seams);

    // Settings.inf from the option controls (the Save button).
    void SaveOptions();
    // Boost.inf from the pack holders and the cache level (after every pack action).
    void SaveBoostState();
    void LoadOptions();
    void LoadBoostState();

    std::string PathOf(const char* file) const;

private:
    void Save(const char* file, std::span<const OptionKey> keys);

    OptionControls& controls_;
    OptionStoreSeams seams_;
};

}  // namespace store
