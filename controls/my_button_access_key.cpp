/*
 * Keeps a list of button targets and, through a message filter that stays installed while the list
 * is not empty, turns Alt plus a character into a focus move to a matching button. ScanAccessKey
 * reads the key from a caption. FocusByAccessKey walks the targets in registration order and
 * focuses the first one that qualifies.
 */
#include "controls/my_button_access_key.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "win32/do_events.h"

namespace controls {

namespace {

// Buttons live and die on the user-interface thread only.
std::vector<const AccessKeyTarget*>& Targets() {
    // Targets are kept in registration order, so when two buttons share a key the earlier one
    // always wins.
    static std::vector<const AccessKeyTarget*> targets;
    return targets;
}

// Taken, the keystroke goes no further: no menu beep, no second handler.
bool TakeAccessKey(const MSG& msg) {
    return msg.message == WM_SYSCHAR && FocusByAccessKey(msg.hwnd, static_cast<char>(msg.wParam));
}

}  // namespace

char ScanAccessKey(std::string_view text, char previous) {
    char key = previous;
    // The loop stops one short of the end, so a trailing "&" marks nothing; "&Save &As" sets S at
    // 0, then A at 6, and returns 'A'.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        const char next = text[i + 1];
        if (next != ' ' && next != '&') key = static_cast<char>(std::toupper(static_cast<unsigned char>(next)));
    }
    return key;
}

void RegisterAccessKeyTarget(const AccessKeyTarget* target) {
    Targets().push_back(target);
    // The filter is passed again on every registration and is cleared only once the list is empty
    // again.
    win32::SetMessageFilter(TakeAccessKey);
}

void UnregisterAccessKeyTarget(const AccessKeyTarget* target) {
    auto& targets = Targets();
    targets.erase(std::remove(targets.begin(), targets.end(), target), targets.end());
    if (targets.empty()) win32::SetMessageFilter(nullptr);
}

bool FocusByAccessKey(HWND from, char ch) {
    if (!ch) return false;
    const char key = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // A null `from` gives no root, so the top-level check below is skipped and any window's target
    // can match.
    HWND root = from ? GetAncestor(from, GA_ROOT) : nullptr;
    for (const AccessKeyTarget* target : Targets()) {
        HWND window = target->window;
        if (!window || !target->key || target->key() != key) continue;
        if (!IsWindowVisible(window) || !IsWindowEnabled(window)) continue;
        if (root && GetAncestor(window, GA_ROOT) != root) continue;
        SetFocus(window);
        return true;
    }
    return false;
}

}  // namespace controls
