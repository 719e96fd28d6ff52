/*
 * Joins the program folder and a file name into a path, builds the file's lines from the controls
 * and replaces the file through the given file steps. Loads hand the same path and keys to
 * LoadOptionFile together with yield. A save always yields before it reports, then either warns
 * with the path and the error, or shows the notice and beeps.
 */
#include "store/option_store.h"

#include "store/file_replace.h"

namespace store {

OptionStore::OptionStore(OptionControls& controls, OptionStoreSeams seams)
    : controls_(controls), seams_(std::move(seams)) {}

// Example: a folder C:\Tools and Boost.inf give C:\Tools\Boost.inf.
std::string OptionStore::PathOf(const char* file) const {
    std::string path = seams_.programFolder();
    path.push_back('\\');
    path += file;
    return path;
}

void OptionStore::Save(const char* file, std::span<const OptionKey> keys) {
    const std::string path = PathOf(file);
    std::string error;
    const bool saved = ReplaceFileContents(path, FormatOptionFile(keys, controls_), error, *seams_.files);
    seams_.yield();
    if (!saved) {
        std::string text = "Korvane could not save \"";
        text += path;
        text += "\": ";
        text += error;
        text += "\r\nThe file keeps what it held before.";
        seams_.messages->Show(seams_.owner(), text, win32::kAppTitle, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    seams_.showNotice();
    seams_.beeper->Beep();
}

void OptionStore::SaveOptions() { Save(kSettingsFile, kSettingsKeys); }
void OptionStore::SaveBoostState() { Save(kBoostFile, kBoostKeys); }
void OptionStore::LoadOptions() { LoadOptionFile(PathOf(kSettingsFile), kSettingsKeys, controls_, seams_.yield); }
void OptionStore::LoadBoostState() { LoadOptionFile(PathOf(kBoostFile), kBoostKeys, controls_, seams_.yield); }

}  // namespace store
