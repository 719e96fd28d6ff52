#pragma once
// The standard controls of the optimizer window as the forms use them: real
// child windows with readable text, whose values set by the program run the
// same change handler as a user's change (Win32 itself does not notify on
// BM_SETCHECK or TBM_SETPOS).
#include <windows.h>

#include <functional>
#include <string>

#include "win32/event.h"

namespace form {

// What every control of the window has: its form name and its window.
class Control {
public:
    Control(std::string name, HWND hwnd) : name_(std::move(name)), hwnd_(hwnd) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    HWND hwnd() const { return hwnd_; }
    int id() const { return GetDlgCtrlID(hwnd_); }

    bool Visible() const { return (GetWindowLongA(hwnd_, GWL_STYLE) & WS_VISIBLE) != 0; }
    // Nothing happens, not even a call to the system, when the state stays.
    void SetVisible(bool visible) {
        if (visible != Visible()) ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE);
    }
    bool Enabled() const { return IsWindowEnabled(hwnd_) != FALSE; }
    void SetEnabled(bool enabled);
    std::string Text() const;

private:
    std::string name_;
    HWND hwnd_;
};

// A check box with the values 0 (off), 1 (on) and 2 (greyed).
class CheckBox final : public Control {
public:
    CheckBox(const std::string& name, HWND hwnd) : Control(name, hwnd), Click(name + "_Click") {}
    int Value() const;
    // Values other than 0, 1 and 2 are refused (false); a change runs Click.
    bool SetValue(int value);
    void OnUserClick();  // BN_CLICKED: 0 becomes 1, anything else 0
    win32::Event<> Click;
};

// An option button of an exclusive group: selecting one clears the others;
// clearing the selected one leaves the group with none.
class OptionButton final : public Control {
public:
    OptionButton(const std::string& name, HWND hwnd, int group)
        : Control(name, hwnd), Click(name + "_Click"), group_(group) {}
    int group() const { return group_; }
    bool Value() const;
    // Turning it on runs Click (after the others of the group are cleared).
    void SetValue(bool value);
    win32::Event<> Click;
    // Set by the window: clears the other buttons of the group.
    std::function<void(OptionButton&)> ClearOthers;

private:
    int group_;
};

// A horizontal trackbar with a range and a position.
class Slider final : public Control {
public:
    Slider(const std::string& name, HWND hwnd) : Control(name, hwnd), Change(name + "_Change") {}
    int Min() const;
    int Max() const;
    int Value() const;
    // Limited to the range; a change runs Change.
    void SetValue(int value);
    void SetRange(int min, int max);
    void OnScroll();  // WM_HSCROLL from the trackbar: runs Change when the position moved
    win32::Event<> Change;

private:
    int last_ = 0;
};

class ListBox final : public Control {
public:
    using Control::Control;
    void AddItem(const std::string& line);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const;
    std::string List(int index) const;
};

}  // namespace form
