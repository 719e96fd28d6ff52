#include "controls/my_button_access_key.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

namespace controls {

namespace {

// Unhooks when the last target goes.
class MessageHook {
public:
    explicit MessageHook(HOOKPROC proc) : hook_(SetWindowsHookExA(WH_GETMESSAGE, proc, nullptr, GetCurrentThreadId())) {}
    MessageHook(const MessageHook&) = delete;
    MessageHook& operator=(const MessageHook&) = delete;
    ~MessageHook() {
        if (hook_) UnhookWindowsHookEx(hook_);
    }

private:
    HHOOK hook_;
};

// Buttons live and die on the user-interface thread only.
std::vector<const AccessKeyTarget*>& Targets() {
    static std::vector<const AccessKeyTarget*> targets;
    return targets;
}

std::unique_ptr<MessageHook>& Hook() {
    static std::unique_ptr<MessageHook> hook;
    return hook;
}

LRESULT CALLBACK OnGetMessage(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && wParam == PM_REMOVE) {
        auto* msg = reinterpret_cast<MSG*>(lParam);
        if (msg->message == WM_SYSCHAR && FocusByAccessKey(msg->hwnd, static_cast<char>(msg->wParam)))
            msg->message = WM_NULL;  // consumed: no menu beep, no second handler
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

char ScanAccessKey(std::string_view text, char previous) {
    char key = previous;
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        const char next = text[i + 1];
        if (next != ' ' && next != '&') key = static_cast<char>(std::toupper(static_cast<unsigned char>(next)));
    }
    return key;
}

void RegisterAccessKeyTarget(const AccessKeyTarget* target) {
    Targets().push_back(target);
    if (!Hook()) Hook() = std::make_unique<MessageHook>(OnGetMessage);
}

void UnregisterAccessKeyTarget(const AccessKeyTarget* target) {
    auto& targets = Targets();
    targets.erase(std::remove(targets.begin(), targets.end(), target), targets.end());
    if (targets.empty()) Hook().reset();
}

bool FocusByAccessKey(HWND from, char ch) {
    if (!ch) return false;
    const char key = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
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
