#include "my_button_access_key.h"

#include <cctype>

namespace controls {

char ScanAccessKey(std::string_view text, char previous) {
    char key = previous;
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        const char next = text[i + 1];
        if (next != ' ' && next != '&') key = static_cast<char>(std::toupper(static_cast<unsigned char>(next)));
    }
    return key;
}

void RegisterAccessKeyTarget(const AccessKeyTarget*) {}
void UnregisterAccessKeyTarget(const AccessKeyTarget*) {}
bool FocusByAccessKey(HWND, char) { return false; }

}  // namespace controls
