// The skinned button's window: creation, drawing of a state, and the input
// handling that decides which state is drawn.
#include "controls/my_button.h"

#include <windowsx.h>

#include <algorithm>
#include <iterator>

#include "controls/my_button_draw.h"
#include "controls/my_button_font.h"
#include "controls/my_button_impl.h"
#include "win32/twips.h"

namespace controls {

namespace {

constexpr char kClassName[] = "KorvaneMyButton";
// Passed as the fore colour of every draw, whatever the properties hold.
constexpr std::uint32_t kButtonText = 0x80000012u;

// Bit 1 is Shift, 2 is Ctrl and 4 is Alt, read when the message is handled. GetKeyState is
// negative while the key is down.
std::int16_t ShiftState() {
    std::int16_t shift = 0;
    if (GetKeyState(VK_SHIFT) < 0) shift |= 1;
    if (GetKeyState(VK_CONTROL) < 0) shift |= 2;
    if (GetKeyState(VK_MENU) < 0) shift |= 4;
    return shift;
}

// Bit 1 is left, 2 is right and 4 is middle, the same numbers that the mouse events pass as the
// button.
std::int16_t HeldButtons(WPARAM wParam) {
    std::int16_t button = 0;
    if (wParam & MK_LBUTTON) button |= 1;
    if (wParam & MK_RBUTTON) button |= 2;
    if (wParam & MK_MBUTTON) button |= 4;
    return button;
}

// The font a window gives its children, as the button's font parts.
ButtonFont ContainerFont(HWND parent) {
    ButtonFont font;
    HFONT handle = parent ? reinterpret_cast<HFONT>(SendMessageA(parent, WM_GETFONT, 0, 0)) : nullptr;
    LOGFONTA lf{};
    // With no parent, no font, or a font that cannot be read, the default ButtonFont is returned.
    if (!handle || !GetObjectA(handle, sizeof lf, &lf)) return font;
    const int dpi = win32::ScreenDpi();
    font.name = lf.lfFaceName;
    // Converts the pixel height to points at the screen DPI, with either sign. For example,
    // lfHeight -13 at 96 dpi gives 13 × 72 / 96 = 9.75 points.
    font.size = lf.lfHeight < 0 ? -lf.lfHeight * 72.0 / dpi : lf.lfHeight * 72.0 / dpi;
    font.bold = lf.lfWeight >= FW_BOLD;
    font.italic = lf.lfItalic != 0;
    font.underline = lf.lfUnderline != 0;
    font.strikethru = lf.lfStrikeOut != 0;
    return font;
}

// Maps a pointer number to a system cursor by its index in the table; for example, 3 gives the
// I-beam. Zero, negative numbers and numbers past the table give null, which leaves the pointer to
// the default handling.
HCURSOR StandardPointer(std::int16_t pointer) {
    static const LPCSTR shapes[] = {nullptr,      IDC_ARROW,    IDC_CROSS,  IDC_IBEAM,  IDC_ARROW,
                                    IDC_SIZEALL,  IDC_SIZENESW, IDC_SIZENS, IDC_SIZENWSE, IDC_SIZEWE,
                                    IDC_UPARROW,  IDC_WAIT,     IDC_NO,     IDC_APPSTARTING, IDC_HELP,
                                    IDC_SIZEALL};
    if (pointer <= 0 || pointer >= static_cast<std::int16_t>(std::size(shapes))) return nullptr;
    return LoadCursorA(nullptr, shapes[pointer]);
}

}  // namespace

MyButton::MyButton(HWND parent, const RECT& rect, const PropertyBag& properties, ControlFinder findControl, int id,
                   bool visible)
    : findControl_(std::move(findControl)), impl_(std::make_unique<Impl>()) {
    // font_ starts from the container's font, and the properties read next may change it before
    // the font object is made.
    containerFont_ = ContainerFont(parent);
    font_ = containerFont_;
    ReadProperties(properties);
    impl_->font = MakeButtonFont(font_);

    // CS_DBLCLKS makes a quick second click arrive as a DBLCLK message, which HandleMessage routes
    // to its own handlers.
    RegisterClassOnce(kClassName, CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW), nullptr);
    // Created without WS_VISIBLE and shown only at the end, once the access key and tooltip are in
    // place.
    CreateAttached(0, kClassName, text_.c_str(), WS_CHILD | WS_TABSTOP | WS_CLIPSIBLINGS | (enabled_ ? 0 : WS_DISABLED),
                   rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, parent,
                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)));
    // The lambda reads accessKey_ each time it runs, so later changes take effect. The destructor
    // unregisters this target before impl_ goes.
    impl_->accessKey = {hwnd(), [this] { return accessKey_; }};
    RegisterAccessKeyTarget(&impl_->accessKey);
    if (!toolTipText_.empty()) impl_->tooltip.Set(hwnd(), toolTipText_);
    if (visible) ShowWindow(hwnd(), SW_SHOWNA);
}

MyButton::~MyButton() {
    UnregisterAccessKeyTarget(&impl_->accessKey);
    impl_->tooltip.Destroy();
}

// ---------------------------------------------------------------- methods

void MyButton::Refresh() {
    // A state outside the enum's range falls back to Normal. While the button is disabled,
    // Disabled is drawn whatever state_ held, and DrawState then records it.
    if (state_ < ButtonState::Normal || state_ > ButtonState::Disabled) state_ = ButtonState::Normal;
    DrawState(enabled_ ? state_ : ButtonState::Disabled);
}

void MyButton::GetRgb(std::uint32_t color, std::int16_t& red, std::int16_t& green, std::int16_t& blue) {
    // On the signed 32-bit value, as the callers hold colours; C++ division truncates toward zero.
    const auto value = static_cast<std::int32_t>(color);
    red = static_cast<std::int16_t>(value & 255);
    // Red is the low byte, green the next and blue the third. For example, 0x00FF8040 gives red
    // 0x40 = 64, green 0x80 = 128 and blue 0xFF = 255.
    green = static_cast<std::int16_t>((value / 256) & 255);
    blue = static_cast<std::int16_t>((value / 65536) & 255);
}

bool MyButton::HitTest(float x, float y) const {
    RECT r{};
    GetClientRect(hwnd(), &r);
    // Both edges are included, in client coordinates, so a point exactly on the right or bottom
    // edge counts as inside.
    return x >= 0 && x <= r.right && y >= 0 && y <= r.bottom;
}

void MyButton::DrawState(ButtonState s) {
    // With hover disabled, a Hover request draws nothing and leaves state_ unchanged.
    if (disableHover_ && s == ButtonState::Hover) return;
    if (!hwnd()) return;
    RECT r{};
    GetClientRect(hwnd(), &r);
    // state_ is recorded before the surface is checked, so it changes even when nothing can be
    // drawn.
    state_ = s;
    // The off-screen surface follows the client size. Everything is drawn there and copied to the
    // window afterwards.
    impl_->surface.Resize(hwnd(), r.right, r.bottom);
    if (!impl_->surface.dc()) return;

    ButtonLook look;
    look.width = r.right;
    look.height = r.bottom;
    look.text = text_;
    look.font = impl_->font.get();
    look.textAlign = textAlign_;
    look.backColor = backColor_;
    look.foreColor = kButtonText;
    look.textColorEnabled = textColorEnabled_;
    look.textColorDisabled = textColorDisabled_;
    look.textColorDisabled2 = textColorDisabled2_;
    look.pictureTColor = pictureTColor_;
    look.sizeCW = sizeCW_;
    look.sizeCH = sizeCH_;
    look.fillWithColor = fillWithColor_;
    look.displaceText = displaceText_;
    look.drawFocus = drawFocus_;
    look.picturePos = picturePos_;
    look.picture = picture_.get();
    look.hasSkin = skin_.has_value();
    look.skin = skin_ && skin_->picture ? skin_->picture->bitmap() : nullptr;

    if (!DrawButtonState(impl_->surface.dc(), look, s)) {
        skin_.reset();  // drawn plainly from now on, until a skin is set again
        // The stored image holds the draw that stopped half-way; a later paint
        // must not show it, so it is drawn over plainly (and not presented now).
        look.hasSkin = false;
        look.skin = nullptr;
        DrawButtonState(impl_->surface.dc(), look, s);
        return;
    }
    // Inside WM_PAINT the copy is left to MyButton_Paint, which copies to the paint DC. Outside
    // it, the new look is shown at once.
    if (!impl_->painting) {
        win32::WindowDC window(hwnd());
        impl_->surface.CopyTo(window.get());
    }
}

// A click's handler may have disabled the button (an Apply that leaves
// nothing more to apply): it then shows disabled, never focused.
ButtonState MyButton::RestingState(ButtonState enabledLook) const {
    return enabled_ ? enabledLook : ButtonState::Disabled;
}

void MyButton::Changed(std::string_view name) {
    if (PropertyChanged) PropertyChanged(name);
}

void MyButton::StoreAndRefresh(std::string_view name) {
    Changed(name);
    Refresh();
}

// ---------------------------------------------------------------- window events

LRESULT MyButton::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Each listed message goes to one handler, and any other goes to the base window.
    switch (message) {
    case WM_SETFOCUS: return MyButton_GotFocus();
    case WM_KILLFOCUS: return MyButton_LostFocus();
    case WM_LBUTTONDOWN: return MyButton_MouseDown(1, wParam, lParam);
    case WM_RBUTTONDOWN:
    // A right or middle double click counts as another press. A left double click only draws
    // Pressed, in MyButton_DblClick.
    case WM_RBUTTONDBLCLK: return MyButton_MouseDown(2, wParam, lParam);
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK: return MyButton_MouseDown(4, wParam, lParam);
    case WM_MOUSEMOVE:
        return MyButton_MouseMove(HeldButtons(wParam), ShiftState(), static_cast<float>(GET_X_LPARAM(lParam)),
                                  static_cast<float>(GET_Y_LPARAM(lParam)));
    case WM_LBUTTONUP: return MyButton_MouseUp(1, wParam, lParam);
    case WM_RBUTTONUP: return MyButton_MouseUp(2, wParam, lParam);
    case WM_MBUTTONUP: return MyButton_MouseUp(4, wParam, lParam);
    case WM_LBUTTONDBLCLK: return MyButton_DblClick();
    case WM_KEYDOWN: return MyButton_KeyDown(wParam);
    case WM_CHAR: return MyButton_KeyPress(wParam);
    case WM_KEYUP: return MyButton_KeyUp(wParam);
    case WM_PAINT: return MyButton_Paint();
    case WM_PRINTCLIENT: return MyButton_PrintClient(reinterpret_cast<HDC>(wParam));
    // Nonzero skips erasing the background; the copied surface covers the whole client area.
    case WM_ERASEBKGND: return 1;
    case WM_SIZE: return MyButton_Resize();
    case WM_SHOWWINDOW: return MyButton_Show(wParam != FALSE);
    case WM_SETCURSOR: return MyButton_SetCursor(wParam, lParam);
    case WM_GETTEXT: return MyButton_GetText(wParam, lParam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(text_.size());
    case WM_SETTEXT: return MyButton_SetText(reinterpret_cast<const char*>(lParam));
    case WM_GETDLGCODE: return MyButton_GetDlgCode(lParam);
    case BM_CLICK: return MyButton_BmClick();
    case WM_ENABLE: return MyButton_Enable(wParam != FALSE);
    case WM_CAPTURECHANGED: return MyButton_CaptureChanged(reinterpret_cast<HWND>(lParam));
    case WM_DESTROY: return MyButton_Terminate();
    default: return win32::Window::HandleMessage(message, wParam, lParam);
    }
}

LRESULT MyButton::MyButton_GotFocus() {
    hasFocus_ = true;
    // While the left button is held, the Pressed look is kept and the focus is only recorded.
    if (!leftDown_) DrawState(RestingState(ButtonState::Focused));
    return 0;
}

LRESULT MyButton::MyButton_LostFocus() {
    hasFocus_ = false;
    DrawState(RestingState(ButtonState::Normal));
    return 0;
}

LRESULT MyButton::MyButton_MouseDown(std::int16_t button, WPARAM, LPARAM lParam) {
    // SetFocus runs MyButton_GotFocus at once, and it still sees leftDown_ as false, so Focused is
    // drawn before the press.
    if (GetFocus() != hwnd()) SetFocus(hwnd());
    std::int16_t shift = ShiftState();
    float x = static_cast<float>(GET_X_LPARAM(lParam));
    float y = static_cast<float>(GET_Y_LPARAM(lParam));
    if (MouseDown) MouseDown(button, shift, x, y);
    if (button == 1) leftDown_ = true;
    // The move handler draws the press. With leftDown_ now true and the point inside, it draws
    // Pressed and takes the capture.
    return MyButton_MouseMove(button, shift, x, y);
}

LRESULT MyButton::MyButton_MouseMove(std::int16_t button, std::int16_t shift, float x, float y) {
    // While Space holds the button pressed, mouse moves change nothing and raise no event.
    if (spaceDown_) return 0;
    if (MouseMove) MouseMove(button, shift, x, y);
    // The capture keeps moves arriving after the pointer leaves, so the outside case is seen and
    // the capture is released there.
    SetCapture(hwnd());
    const bool inside = HitTest(x, y);
    if (inside && leftDown_) {
        if (state_ != ButtonState::Pressed) DrawState(ButtonState::Pressed);
    } else if (inside) {
        if (state_ != ButtonState::Hover) {
            if (MouseHover) MouseHover();
            DrawState(ButtonState::Hover);
        }
    } else if (leftDown_) {
        if (MouseHover) MouseHover();
        DrawState(ButtonState::Hover);
    } else {
        if (MouseOut) MouseOut();
        DrawState(hasFocus_ ? ButtonState::Focused : ButtonState::Normal);
        if (GetCapture() == hwnd()) ReleaseCapture();
    }
    return 0;
}

LRESULT MyButton::MyButton_MouseUp(std::int16_t button, WPARAM, LPARAM lParam) {
    std::int16_t shift = ShiftState();
    float x = static_cast<float>(GET_X_LPARAM(lParam));
    float y = static_cast<float>(GET_Y_LPARAM(lParam));
    leftDown_ = false;
    // Any button's release ends the left press and draws Normal before the MouseUp event.
    DrawState(ButtonState::Normal);
    if (MouseUp) MouseUp(button, shift, x, y);
    if (button == 1) {
        // Click fires only when the release lies inside the client area. The resting look is drawn
        // after it, so a handler that disabled the button leaves it drawn Disabled.
        if (HitTest(x, y)) Click();
        DrawState(RestingState(ButtonState::Focused));
    }
    return 0;
}

// The capture taken away during a press (another window, a task switch): the
// release will never reach this button, so the press ends here, without a
// click; otherwise the button would go on acting as if the left button were held.
LRESULT MyButton::MyButton_CaptureChanged(HWND newOwner) {
    // A capture that passes to this window itself, or a loss with no left press under way, changes
    // nothing.
    if (newOwner == hwnd() || !leftDown_) return 0;
    leftDown_ = false;
    DrawState(hasFocus_ ? ButtonState::Focused : ButtonState::Normal);
    return 0;
}

LRESULT MyButton::MyButton_DblClick() {
    DrawState(ButtonState::Pressed);
    return 0;
}

LRESULT MyButton::MyButton_KeyDown(WPARAM key) {
    std::int16_t code = static_cast<std::int16_t>(key);
    std::int16_t shift = ShiftState();
    if (KeyDown) KeyDown(code, shift);
    // Space starts a keyboard press. Any other key cancels one and draws Focused.
    if (code == VK_SPACE) {
        spaceDown_ = true;
        DrawState(ButtonState::Pressed);
    } else {
        spaceDown_ = false;
        DrawState(ButtonState::Focused);
    }
    return 0;
}

LRESULT MyButton::MyButton_KeyPress(WPARAM ch) {
    std::int16_t ascii = static_cast<std::int16_t>(ch);
    if (KeyPress) KeyPress(ascii);
    // Enter, character 13, clicks at once on the character message, without a pressed look.
    if (ascii == 13) Click();
    return 0;
}

LRESULT MyButton::MyButton_KeyUp(WPARAM key) {
    std::int16_t code = static_cast<std::int16_t>(key);
    std::int16_t shift = ShiftState();
    if (KeyUp) KeyUp(code, shift);
    // Only a Space release that follows this button's own Space press, with Pressed still showing,
    // clicks. A Space press followed by another key has cleared spaceDown_, so no click follows.
    if (code == VK_SPACE && spaceDown_ && state_ == ButtonState::Pressed) {
        spaceDown_ = false;
        DrawState(ButtonState::Normal);
        Click();
        DrawState(RestingState(ButtonState::Focused));
    }
    return 0;
}

LRESULT MyButton::MyButton_Paint() {
    win32::PaintDC paint(hwnd());
    // The painting flag stops DrawState from copying to a window DC, so the one copy goes to the
    // paint DC, which validates the region.
    impl_->painting = true;
    Refresh();
    impl_->painting = false;
    impl_->surface.CopyTo(paint.get());
    return 0;
}

LRESULT MyButton::MyButton_Resize() {
    Refresh();
    return 0;
}

LRESULT MyButton::MyButton_Show(bool shown) {
    // The skin is set again by its name each time the window is shown.
    if (shown) SetSkinPictureName(std::string(skinName_));
    return 0;
}

LRESULT MyButton::MyButton_SetCursor(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(lParam) == HTCLIENT) {
        // A custom pointer needs a loaded icon. Otherwise the standard table is tried, and if it
        // gives nothing, the base handling chooses the cursor.
        if (mousePointer_ == kPointerCustom && mouseIcon_ && mouseIcon_->icon()) {
            SetCursor(mouseIcon_->icon());
            return TRUE;
        }
        if (HCURSOR shape = StandardPointer(mousePointer_)) {
            SetCursor(shape);
            return TRUE;
        }
    }
    return win32::Window::HandleMessage(WM_SETCURSOR, wParam, lParam);
}

LRESULT MyButton::MyButton_SetText(const char* text) {
    SetText(text ? text : "");
    return TRUE;
}

// Enter and Space belong to the button, not to a dialog's default button.
LRESULT MyButton::MyButton_GetDlgCode(LPARAM lParam) const {
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    const bool enter = msg && (msg->message == WM_KEYDOWN || msg->message == WM_CHAR) && msg->wParam == VK_RETURN;
    // Characters are always wanted. Key and character messages for Enter are also claimed, while
    // other keys keep their dialog meaning.
    return DLGC_WANTCHARS | (enter ? DLGC_WANTMESSAGE : 0);
}

// An automation tool's click: the look and the event of a keyboard click.
LRESULT MyButton::MyButton_BmClick() {
    if (!enabled_) return 0;
    // Pressed and Normal are drawn one after the other, then Click fires and the resting look
    // follows, as on a Space release.
    DrawState(ButtonState::Pressed);
    DrawState(ButtonState::Normal);
    Click();
    DrawState(RestingState(ButtonState::Focused));
    return 0;
}

// Enabled or disabled from outside (EnableWindow by the container): keep the property in step.
LRESULT MyButton::MyButton_Enable(bool enabled) {
    // A WM_ENABLE that matches enabled_ does nothing.
    if (enabled != enabled_) SetEnabled(enabled);
    return 0;
}

LRESULT MyButton::MyButton_PrintClient(HDC dc) const {
    impl_->surface.CopyTo(dc);
    return 0;
}

LRESULT MyButton::MyButton_Terminate() {
    // The skin and the picture are released when the window is destroyed, ahead of the object
    // itself.
    skin_.reset();
    picture_.reset();
    return 0;
}

LRESULT MyButton::MyButton_GetText(WPARAM size, LPARAM buffer) const {
    if (!size || !buffer) return 0;
    // Copies at most size - 1 characters and always ends with a terminator. For example, a
    // 10-character text into a 5-character buffer gives 4 characters and returns 4.
    const size_t n = std::min<size_t>(text_.size(), size - 1);
    auto* out = reinterpret_cast<char*>(buffer);
    text_.copy(out, n);
    out[n] = '\0';
    return static_cast<LRESULT>(n);
}

}  // namespace controls
