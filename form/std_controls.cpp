#include "form/std_controls.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "win32/window.h"

namespace form {

void Control::SetEnabled(bool enabled) {
    if (enabled == Enabled()) return;
    EnableWindow(hwnd_, enabled);
    win32::InvalidateShown(hwnd_, true);
}

std::string Control::Text() const {
    const int n = GetWindowTextLengthA(hwnd_);
    std::string text(static_cast<size_t>(n) + 1, '\0');
    const int got = GetWindowTextA(hwnd_, text.data(), n + 1);
    text.resize(static_cast<size_t>(std::max(got, 0)));
    return text;
}

int CheckBox::Value() const {
    switch (SendMessageA(hwnd(), BM_GETCHECK, 0, 0)) {
    case BST_CHECKED: return 1;
    case BST_INDETERMINATE: return 2;
    default: return 0;
    }
}

bool CheckBox::SetValue(int value) {
    if (value < 0 || value > 2) return false;
    if (value == Value()) return true;
    SendMessageA(hwnd(), BM_SETCHECK, value == 1 ? BST_CHECKED : value == 2 ? BST_INDETERMINATE : BST_UNCHECKED, 0);
    Click();
    return true;
}

void CheckBox::OnUserClick() { SetValue(Value() == 0 ? 1 : 0); }

bool OptionButton::Value() const { return SendMessageA(hwnd(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void OptionButton::SetValue(bool value) {
    if (value == Value()) return;
    if (value && ClearOthers) ClearOthers(*this);
    SendMessageA(hwnd(), BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
    if (value) Click();
}

int Slider::Min() const { return static_cast<int>(SendMessageA(hwnd(), TBM_GETRANGEMIN, 0, 0)); }
int Slider::Max() const { return static_cast<int>(SendMessageA(hwnd(), TBM_GETRANGEMAX, 0, 0)); }
int Slider::Value() const { return static_cast<int>(SendMessageA(hwnd(), TBM_GETPOS, 0, 0)); }

void Slider::SetRange(int min, int max) {
    SendMessageA(hwnd(), TBM_SETRANGEMIN, FALSE, min);
    SendMessageA(hwnd(), TBM_SETRANGEMAX, TRUE, max);
    // The trackbar keeps its thumb where the old range put the position (a
    // position the new range leaves alone does not move it), and the first
    // arrow key then jumps from there and leaves the old thumb drawn. A
    // position set with a redraw places the thumb anew; it only does so for a
    // new position, hence the step away and back.
    const int position = Value();
    SendMessageA(hwnd(), TBM_SETPOS, FALSE, position == max ? min : max);
    SendMessageA(hwnd(), TBM_SETPOS, TRUE, position);
    last_ = Value();
}

void Slider::SetValue(int value) {
    SendMessageA(hwnd(), TBM_SETPOS, TRUE, std::clamp(value, Min(), Max()));
    OnScroll();
}

void Slider::OnScroll() {
    const int now = Value();
    if (now == last_) return;
    last_ = now;
    Change();
}

void ListBox::AddItem(const std::string& line) {
    SendMessageA(hwnd(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
}

void ListBox::RemoveItem(int index) { SendMessageA(hwnd(), LB_DELETESTRING, static_cast<WPARAM>(index), 0); }

void ListBox::Clear() { SendMessageA(hwnd(), LB_RESETCONTENT, 0, 0); }

int ListBox::ListCount() const { return static_cast<int>(SendMessageA(hwnd(), LB_GETCOUNT, 0, 0)); }

std::string ListBox::List(int index) const {
    const LRESULT n = SendMessageA(hwnd(), LB_GETTEXTLEN, index, 0);
    if (n == LB_ERR) return {};
    std::vector<char> text(static_cast<size_t>(n) + 1);
    SendMessageA(hwnd(), LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    return text.data();
}

}  // namespace form
