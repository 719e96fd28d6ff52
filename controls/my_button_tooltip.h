#pragma once
// The tooltip of a skinned button: a common-controls tooltip window that
// shows the text while the pointer rests on the button.
#include <windows.h>

#include <string>

namespace controls {

class ButtonTooltip {
public:
    ButtonTooltip() = default;
    ButtonTooltip(const ButtonTooltip&) = delete;
    ButtonTooltip& operator=(const ButtonTooltip&) = delete;
    ~ButtonTooltip() { Destroy(); }

    // Shows `text` for `button`; an empty text removes the tooltip.
    void Set(HWND button, const std::string& text);
    void Destroy();
    HWND window() const { return tip_; }

private:
    HWND tip_ = nullptr;
    HWND button_ = nullptr;
    std::string text_;
};

}  // namespace controls
