#include "my_button.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cctype>
#include <iterator>

#include "colour.h"
#include "my_button_access_key.h"
#include "my_button_draw.h"
#include "my_button_font.h"
#include "my_button_surface.h"
#include "my_button_tooltip.h"

namespace controls {

namespace {

constexpr char kClassName[] = "KorvaneMyButton";
constexpr std::uint32_t kButtonFace = 0x8000000Fu;
constexpr std::uint32_t kButtonText = 0x80000012u;

std::int16_t ShiftState() {
    std::int16_t shift = 0;
    if (GetKeyState(VK_SHIFT) < 0) shift |= 1;
    if (GetKeyState(VK_CONTROL) < 0) shift |= 2;
    if (GetKeyState(VK_MENU) < 0) shift |= 4;
    return shift;
}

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
    if (!handle || !GetObjectA(handle, sizeof lf, &lf)) return font;
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    font.name = lf.lfFaceName;
    font.size = lf.lfHeight < 0 ? -lf.lfHeight * 72.0 / dpi : lf.lfHeight * 72.0 / dpi;
    font.bold = lf.lfWeight >= FW_BOLD;
    font.italic = lf.lfItalic != 0;
    font.underline = lf.lfUnderline != 0;
    font.strikethru = lf.lfStrikeOut != 0;
    return font;
}

HCURSOR StandardPointer(std::int16_t pointer) {
    static const LPCSTR shapes[] = {nullptr,      IDC_ARROW,    IDC_CROSS,  IDC_IBEAM,  IDC_ARROW,
                                    IDC_SIZEALL,  IDC_SIZENESW, IDC_SIZENS, IDC_SIZENWSE, IDC_SIZEWE,
                                    IDC_UPARROW,  IDC_WAIT,     IDC_NO,     IDC_APPSTARTING, IDC_HELP,
                                    IDC_SIZEALL};
    if (pointer <= 0 || pointer >= static_cast<std::int16_t>(std::size(shapes))) return nullptr;
    return LoadCursorA(nullptr, shapes[pointer]);
}

}  // namespace

// The window-side resources of one button: its image, its font, its tooltip,
// and its entry among the access-key targets.
struct MyButton::Impl {
    ButtonSurface surface;
    win32::Font font;
    ButtonTooltip tooltip;
    AccessKeyTarget accessKey;
    bool painting = false;
};

PropertyBag MyButton::NewControlProperties(std::string_view name) {
    PropertyBag bag;
    bag.Write("SPN", std::string(kDefaultSkinName));
    bag.Write("Text", std::string(name));
    return bag;
}

MyButton::MyButton(HWND parent, const RECT& rect, const PropertyBag& properties, ControlFinder findControl, int id,
                   bool visible)
    : findControl_(std::move(findControl)), impl_(std::make_unique<Impl>()) {
    containerFont_ = ContainerFont(parent);
    font_ = containerFont_;
    ReadProperties(properties);
    impl_->font = MakeButtonFont(font_);

    RegisterClassOnce(kClassName, CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW), nullptr);
    CreateAttached(0, kClassName, text_.c_str(), WS_CHILD | WS_TABSTOP | WS_CLIPSIBLINGS | (enabled_ ? 0 : WS_DISABLED),
                   rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, parent,
                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)));
    impl_->accessKey = {hwnd(), [this] { return accessKey_; }};
    RegisterAccessKeyTarget(&impl_->accessKey);
    if (!toolTipText_.empty()) impl_->tooltip.Set(hwnd(), toolTipText_);
    if (visible) ShowWindow(hwnd(), SW_SHOWNA);
}

MyButton::~MyButton() {
    UnregisterAccessKeyTarget(&impl_->accessKey);
    impl_->tooltip.Destroy();
}

// ---------------------------------------------------------------- persistence

void MyButton::ReadProperties(const PropertyBag& bag) {
    sizeCW_ = bag.Read<std::int32_t>("SizeCW", 3);
    sizeCH_ = bag.Read<std::int32_t>("SizeCH", 3);
    skinName_ = bag.Read<std::string>("SPN", "");
    text_ = bag.Read<std::string>("Text", "");
    fillWithColor_ = bag.Read<bool>("FillWithColor", true);
    enabled_ = bag.Read<bool>("Enabled", true);
    const std::string key = bag.Read<std::string>("AccessKey", "");
    accessKey_ = key.empty() ? 0 : static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    textColorEnabled_ = bag.Read<std::uint32_t>("TextColorEnabled", 0);
    textColorDisabled_ = bag.Read<std::uint32_t>("TextColorDisabled", 0);
    if (auto font = ButtonFont::FromString(bag.Read<std::string>("Font", ""))) font_ = *font;
    mousePointer_ = bag.Read<std::int16_t>("MousePointer", 0);
    mouseIcon_ = bag.Read<win32::PicturePtr>("MouseIcon", nullptr);
    disableHover_ = bag.Read<bool>("DisableHover", false);
    displaceText_ = bag.Read<std::int16_t>("DisplaceText", 0);
    drawFocus_ = bag.Read<std::int16_t>("DrawFocus", 0);
    textColorDisabled2_ = bag.Read<std::uint32_t>("TextColorDisabled2", 0);
    picture_ = bag.Read<win32::PicturePtr>("Picture", nullptr);
    picturePos_ = bag.Read<std::int16_t>("PicturePos", 0);
    pictureTColor_ = bag.Read<std::uint32_t>("PictureTColor", kMagenta);
    textAlign_ = bag.Read<std::int32_t>("TextAlign", kAlignCentre);
    backColor_ = bag.Read<std::uint32_t>("BackColor", kButtonFace);
    toolTipText_ = bag.Read<std::string>("ToolTipText", "");
}

void MyButton::WriteProperties(PropertyBag& bag) const {
    auto put = [&bag](std::string_view key, auto value, auto fallback) {
        if (value != fallback) bag.Write(key, value);
    };
    auto number = [&put](std::string_view key, std::int64_t value, std::int64_t fallback) { put(key, value, fallback); };
    number("SizeCW", sizeCW_, 3);
    number("SizeCH", sizeCH_, 3);
    put("SPN", skinName_, std::string());
    put("Text", text_, std::string());
    put("FillWithColor", fillWithColor_, true);
    put("Enabled", enabled_, true);
    put("AccessKey", accessKey_ ? std::string(1, accessKey_) : std::string(), std::string());
    number("TextColorEnabled", textColorEnabled_, 0);
    number("TextColorDisabled", textColorDisabled_, 0);
    if (font_ != containerFont_) bag.Write("Font", font_.ToString());
    number("MousePointer", mousePointer_, 0);
    if (mouseIcon_) bag.Write("MouseIcon", mouseIcon_);
    put("DisableHover", disableHover_, false);
    number("DisplaceText", displaceText_, 0);
    number("DrawFocus", drawFocus_, 0);
    number("TextColorDisabled2", textColorDisabled2_, 0);
    if (picture_) bag.Write("Picture", picture_);
    number("PicturePos", picturePos_, 0);
    number("PictureTColor", pictureTColor_, kMagenta);
    number("TextAlign", textAlign_, kAlignCentre);
    number("BackColor", backColor_, kButtonFace);
    put("ToolTipText", toolTipText_, std::string());
}

// ---------------------------------------------------------------- methods

void MyButton::Refresh() {
    if (state_ < ButtonState::Normal || state_ > ButtonState::Disabled) state_ = ButtonState::Normal;
    DrawState(enabled_ ? state_ : ButtonState::Disabled);
}

void MyButton::GetRgb(std::uint32_t color, std::int16_t& red, std::int16_t& green, std::int16_t& blue) {
    // On the signed 32-bit value, as the callers hold colours; C++ division truncates toward zero.
    const auto value = static_cast<std::int32_t>(color);
    red = static_cast<std::int16_t>(value & 255);
    green = static_cast<std::int16_t>((value / 256) & 255);
    blue = static_cast<std::int16_t>((value / 65536) & 255);
}

bool MyButton::HitTest(float x, float y) const {
    RECT r{};
    GetClientRect(hwnd(), &r);
    return x >= 0 && x <= r.right && y >= 0 && y <= r.bottom;
}

void MyButton::DrawState(ButtonState s) {
    if (disableHover_ && s == ButtonState::Hover) return;
    if (!hwnd()) return;
    RECT r{};
    GetClientRect(hwnd(), &r);
    state_ = s;
    impl_->surface.EnsureSize(hwnd(), r.right, r.bottom);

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
        return;
    }
    if (!impl_->painting) impl_->surface.Present(hwnd());
}

void MyButton::Changed(std::string_view name) {
    if (PropertyChanged) PropertyChanged(name);
}

void MyButton::StoreAndRefresh(std::string_view name) {
    Changed(name);
    Refresh();
}

// ---------------------------------------------------------------- properties

void MyButton::SetText(std::string_view text) {
    text_ = std::string(text);
    Changed("Text");
    Refresh();
    ApplyAccessKeyRule();
}

void MyButton::ApplyAccessKeyRule() {
    const char key = ScanAccessKey(text_, 0);
    if (key) {
        accessKey_ = key;
        Changed("AccessKey");
    }
}

void MyButton::SetSkinPicture(const std::optional<NamedControl>& picture) {
    Changed("SPN");
    ApplySkin(picture);
}

void MyButton::ApplySkin(const std::optional<NamedControl>& picture) {
    if (picture && !picture->isPictureBox) throw ControlError(5, "MyButton::SkinPicture");
    skin_ = picture;
    skinName_ = picture ? picture->name : std::string();
    Refresh();
}

void MyButton::SetSkinPictureName(std::string_view name) {
    Changed("SPN");
    if (name.empty()) {
        skinName_.clear();
        skin_.reset();
        Refresh();
        return;
    }
    // Any failure of the lookup or of the skin rule leaves skin and name as they were.
    if (!findControl_) return;
    std::optional<NamedControl> found = findControl_(name);
    if (!found) return;
    try {
        ApplySkin(found);
    } catch (const ControlError&) {
    }
}

void MyButton::SetSizeCW(std::int32_t value) {
    sizeCW_ = value;
    StoreAndRefresh("SizeCW");
}
void MyButton::SetSizeCH(std::int32_t value) {
    sizeCH_ = value;
    StoreAndRefresh("SizeCH");
}
void MyButton::SetFillWithColor(bool value) {
    fillWithColor_ = value;
    StoreAndRefresh("FillWithColor");
}

void MyButton::SetEnabled(bool value) {
    enabled_ = value;
    Changed("Enabled");
    if (!value) {
        // A disabled button sees no mouse up or key up: forget a press in progress.
        leftDown_ = false;
        spaceDown_ = false;
    }
    if (hwnd()) EnableWindow(hwnd(), value);
    DrawState(value ? ButtonState::Normal : ButtonState::Disabled);
}

void MyButton::SetTextColorEnabled(std::uint32_t colour) {
    textColorEnabled_ = colour;
    StoreAndRefresh("TextColorEnabled");
}
void MyButton::SetTextColorDisabled(std::uint32_t colour) {
    textColorDisabled_ = colour;
    StoreAndRefresh("TextColorDisabled");
}
void MyButton::SetTextColorDisabled2(std::uint32_t colour) {
    textColorDisabled2_ = colour;
    StoreAndRefresh("TextColorDisabled2");
}
void MyButton::SetBackColor(std::uint32_t colour) {
    backColor_ = colour;
    StoreAndRefresh("BackColor");
}

void MyButton::SetFont(const ButtonFont& font) {
    font_ = font;
    impl_->font = MakeButtonFont(font_);
    StoreAndRefresh("Font");
}
void MyButton::SetFontName(std::string_view name) {
    ButtonFont f = font_;
    f.name = std::string(name);
    SetFont(f);
}
void MyButton::SetFontSize(double points) {
    ButtonFont f = font_;
    f.size = points;
    SetFont(f);
}
void MyButton::SetFontBold(bool value) {
    ButtonFont f = font_;
    f.bold = value;
    SetFont(f);
}
void MyButton::SetFontItalic(bool value) {
    ButtonFont f = font_;
    f.italic = value;
    SetFont(f);
}
void MyButton::SetFontUnderline(bool value) {
    ButtonFont f = font_;
    f.underline = value;
    SetFont(f);
}
void MyButton::SetFontStrikethru(bool value) {
    ButtonFont f = font_;
    f.strikethru = value;
    SetFont(f);
}

void MyButton::SetMousePointer(std::int16_t value) {
    mousePointer_ = value;
    Changed("MousePointer");
}
void MyButton::SetMouseIcon(win32::PicturePtr icon) {
    mouseIcon_ = std::move(icon);
    Changed("MouseIcon");
}
void MyButton::SetDisableHover(bool value) {
    disableHover_ = value;
    Changed("DisableHover");
}
void MyButton::SetDisplaceText(std::int16_t pixels) {
    displaceText_ = pixels;
    Changed("DisplaceText");
}
void MyButton::SetDrawFocus(std::int16_t inset) {
    drawFocus_ = inset;
    Changed("DrawFocus");
}

void MyButton::SetPicture(win32::PicturePtr picture) {
    picture_ = std::move(picture);
    StoreAndRefresh("Picture");
}
void MyButton::SetPicturePos(std::int16_t pos) {
    picturePos_ = pos;
    StoreAndRefresh("PicturePos");
}
void MyButton::SetPictureTColor(std::uint32_t colour) {
    pictureTColor_ = colour;
    StoreAndRefresh("PictureTColor");
}
void MyButton::SetTextAlign(std::int32_t align) {
    textAlign_ = align;
    StoreAndRefresh("TextAlign");
}

void MyButton::SetToolTipText(std::string_view text) {
    toolTipText_ = std::string(text);
    Changed("ToolTipText");
    if (hwnd()) impl_->tooltip.Set(hwnd(), toolTipText_);
}

// ---------------------------------------------------------------- window events

LRESULT MyButton::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETFOCUS: return MyButton_GotFocus();
    case WM_KILLFOCUS: return MyButton_LostFocus();
    case WM_LBUTTONDOWN: return MyButton_MouseDown(1, wParam, lParam);
    case WM_RBUTTONDOWN:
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
    case WM_PRINTCLIENT:
        impl_->surface.CopyTo(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_ERASEBKGND: return 1;
    case WM_SIZE: return MyButton_Resize();
    case WM_SHOWWINDOW: return MyButton_Show(wParam != FALSE);
    case WM_SETCURSOR: return MyButton_SetCursor(wParam, lParam);
    case WM_GETTEXT: return MyButton_GetText(wParam, lParam);
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(text_.size());
    case WM_SETTEXT:
        SetText(lParam ? reinterpret_cast<const char*>(lParam) : "");
        return TRUE;
    case WM_GETDLGCODE: {
        // Enter and Space belong to the button, not to the dialog's default button.
        const auto* msg = reinterpret_cast<const MSG*>(lParam);
        const bool enter = msg && (msg->message == WM_KEYDOWN || msg->message == WM_CHAR) && msg->wParam == VK_RETURN;
        return DLGC_WANTCHARS | (enter ? DLGC_WANTMESSAGE : 0);
    }
    case BM_CLICK:
        if (enabled_) {
            DrawState(ButtonState::Pressed);
            DrawState(ButtonState::Normal);
            if (Click) Click();
            DrawState(ButtonState::Focused);
        }
        return 0;
    case WM_ENABLE:
        // Enabled or disabled from outside (EnableWindow by the container): keep the property in step.
        if ((wParam != FALSE) != enabled_) SetEnabled(wParam != FALSE);
        return 0;
    case WM_DESTROY:
        skin_.reset();
        picture_.reset();
        return 0;
    default: return win32::Window::HandleMessage(message, wParam, lParam);
    }
}

LRESULT MyButton::MyButton_GotFocus() {
    hasFocus_ = true;
    if (!leftDown_) DrawState(ButtonState::Focused);
    return 0;
}

LRESULT MyButton::MyButton_LostFocus() {
    hasFocus_ = false;
    DrawState(ButtonState::Normal);
    return 0;
}

LRESULT MyButton::MyButton_MouseDown(std::int16_t button, WPARAM, LPARAM lParam) {
    if (GetFocus() != hwnd()) SetFocus(hwnd());
    std::int16_t shift = ShiftState();
    float x = static_cast<float>(GET_X_LPARAM(lParam));
    float y = static_cast<float>(GET_Y_LPARAM(lParam));
    if (MouseDown) MouseDown(button, shift, x, y);
    if (button == 1) leftDown_ = true;
    return MyButton_MouseMove(button, shift, x, y);
}

LRESULT MyButton::MyButton_MouseMove(std::int16_t button, std::int16_t shift, float x, float y) {
    if (spaceDown_) return 0;
    if (MouseMove) MouseMove(button, shift, x, y);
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
    DrawState(ButtonState::Normal);
    if (MouseUp) MouseUp(button, shift, x, y);
    if (button == 1) {
        if (HitTest(x, y) && Click) Click();
        DrawState(ButtonState::Focused);
    }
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
    if (ascii == 13 && Click) Click();
    return 0;
}

LRESULT MyButton::MyButton_KeyUp(WPARAM key) {
    std::int16_t code = static_cast<std::int16_t>(key);
    std::int16_t shift = ShiftState();
    if (KeyUp) KeyUp(code, shift);
    if (code == VK_SPACE && spaceDown_ && state_ == ButtonState::Pressed) {
        spaceDown_ = false;
        DrawState(ButtonState::Normal);
        if (Click) Click();
        DrawState(ButtonState::Focused);
    }
    return 0;
}

LRESULT MyButton::MyButton_Paint() {
    win32::PaintDC paint(hwnd());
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
    if (shown) SetSkinPictureName(std::string(skinName_));
    return 0;
}

LRESULT MyButton::MyButton_SetCursor(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(lParam) == HTCLIENT) {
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

LRESULT MyButton::MyButton_GetText(WPARAM size, LPARAM buffer) const {
    if (!size || !buffer) return 0;
    const size_t n = std::min<size_t>(text_.size(), size - 1);
    auto* out = reinterpret_cast<char*>(buffer);
    text_.copy(out, n);
    out[n] = '\0';
    return static_cast<LRESULT>(n);
}

}  // namespace controls
