#include "controls/my_button_tooltip.h"

#include <commctrl.h>

namespace controls {

namespace {

TTTOOLINFOA ToolFor(HWND button, const std::string& text) {
    TTTOOLINFOA info{};
    info.cbSize = TTTOOLINFOA_V1_SIZE;
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = GetParent(button);
    info.uId = reinterpret_cast<UINT_PTR>(button);
    info.lpszText = const_cast<char*>(text.c_str());
    return info;
}

}  // namespace

void ButtonTooltip::Set(HWND button, const std::string& text) {
    Destroy();
    if (text.empty() || !button) return;
    static const bool ready = [] {
        INITCOMMONCONTROLSEX init{sizeof init, ICC_WIN95_CLASSES};
        return InitCommonControlsEx(&init) != FALSE;
    }();
    (void)ready;
    tip_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, button, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
    if (!tip_) return;
    text_ = text;
    button_ = button;
    TTTOOLINFOA info = ToolFor(button, text_);
    SendMessageA(tip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info));
}

void ButtonTooltip::Destroy() {
    // The tooltip is owned by the top-level window and may already be gone with
    // it; a stale handle could by then name some other window.
    if (tip_ && IsWindow(tip_)) {
        // Take the tool off first, so the tooltip lets go of the button's messages.
        TTTOOLINFOA info = ToolFor(button_, text_);
        SendMessageA(tip_, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&info));
        DestroyWindow(tip_);
    }
    tip_ = nullptr;
    text_.clear();
    button_ = nullptr;
}

}  // namespace controls
