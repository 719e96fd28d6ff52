#pragma once
// Access keys of the skinned buttons: the key a caption marks with "&", and
// Alt with that key moving the focus to the button.
#include <windows.h>

#include <functional>
#include <string_view>

namespace controls {

// The access key marked in `text`: every "&" at positions 1 to length - 1
// marks the character after it unless that is a blank or another "&"; the
// last marked character wins (upper case). Without one, `previous` stays.
char ScanAccessKey(std::string_view text, char previous);

// A button that Alt with its key can focus.
struct AccessKeyTarget {
    HWND window = nullptr;
    std::function<char()> key;
};

// While at least one target is registered, Alt + key taken by the program's
// loops in this thread (the main loop and DoEvents) moves the focus to the
// first visible, enabled target with that key under the same top-level window
// as the message's window; the keystroke is then consumed.
void RegisterAccessKeyTarget(const AccessKeyTarget* target);
void UnregisterAccessKeyTarget(const AccessKeyTarget* target);

// The rule itself: true when a target took the focus for Alt + `ch` sent to `from`.
bool FocusByAccessKey(HWND from, char ch);

}  // namespace controls
