#pragma once
// MyButton: the program's push button. It draws itself from a skin strip of
// five cells (normal, focused, hover, pressed, disabled), follows the mouse
// with capture-based hover tracking, takes Enter and Space, and raises Click.
//
// Use:
//   auto bag = controls::MyButton::NewControlProperties("MyDefrag");  // or a stored bag
//   controls::MyButton b(parent, RECT{48, 336, 137, 361}, bag, findControl, id);
//   win32::Connection c = b.Click.Connect([] { ... });
// The skin is resolved by name (SkinPictureName, "MyButtonDefSkin" for a new
// control) through `findControl` when the button is shown, so create the skin
// picture box first; DefaultSkinPicture() gives the default skin's bitmap.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "controls/property_bag.h"
#include "win32/event.h"
#include "win32/picture.h"
#include "win32/window.h"

namespace controls {

// The five looks of the button, in the order of the skin's cells; None before the first draw.
enum class ButtonState : std::int16_t { None = 0, Normal = 1, Focused = 2, Hover = 3, Pressed = 4, Disabled = 5 };

// Text placement inside the button.
enum : std::int32_t { kAlignLeft = 0, kAlignRight = 1, kAlignCentre = 2 };
// Picture placement: left of the text, above, below, right of it, centred without text.
enum : std::int16_t { kPictureLeft = 0, kPictureAbove = 1, kPictureBelow = 2, kPictureRight = 3, kPictureCentre = 4 };
// Mouse pointer values: 0 the class cursor, 99 the MouseIcon; the others are the system's shapes.
enum : std::int16_t { kPointerDefault = 0, kPointerCustom = 99 };

inline constexpr std::uint32_t kMagenta = 0xFF00FFu;
inline constexpr char kDefaultSkinName[] = "MyButtonDefSkin";

// The text font as its parts.
struct ButtonFont {
    std::string name = "MS Sans Serif";
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethru = false;

    friend bool operator==(const ButtonFont&, const ButtonFont&) = default;
    // "MS Sans Serif;8.25;BIUS" (flag letters only when set): the persisted form.
    std::string ToString() const;
    static std::optional<ButtonFont> FromString(std::string_view text);
};

// A control of the window holding the button, as the skin rules see it.
struct NamedControl {
    std::string name;
    bool isPictureBox = false;
    win32::PicturePtr picture;  // a picture box's bitmap (the skin strip)
};

// Looks a control up by name among the controls of the window that holds the button.
using ControlFinder = std::function<std::optional<NamedControl>(std::string_view name)>;

// A refused property value: `number` 5 (invalid argument) and the source "MyButton::SkinPicture".
class ControlError : public std::runtime_error {
public:
    ControlError(int number, std::string source)
        : std::runtime_error(source + ": error " + std::to_string(number)), number_(number), source_(std::move(source)) {}
    int number() const { return number_; }
    const std::string& source() const { return source_; }

private:
    int number_;
    std::string source_;
};

// The default skin: 150 x 21, 24 bits, five 30-pixel cells; drawn by code, shared.
win32::PicturePtr DefaultSkinPicture();
// The hand cursor (32 x 32, hot spot (13, 5)) for MousePointer 99; drawn by code, shared.
win32::PicturePtr HandCursorPicture();

class MyButton : public win32::Window {
public:
    // Event handlers; arguments by reference, as the container may change them.
    using MouseHandler = std::function<void(std::int16_t& button, std::int16_t& shift, float& x, float& y)>;
    using KeyPressHandler = std::function<void(std::int16_t& keyAscii)>;
    using KeyHandler = std::function<void(std::int16_t& keyCode, std::int16_t& shift)>;

    // The properties of a button newly placed on a window under `name`:
    // Text = name, SPN = "MyButtonDefSkin", everything else at its default.
    static PropertyBag NewControlProperties(std::string_view name);

    // A child window of `parent` at `rect` (pixels, parent's client coordinates),
    // with its properties read from `properties` (missing keys take their
    // defaults). Visible at once unless `visible` is false; the skin is
    // resolved by name when it is shown.
    MyButton(HWND parent, const RECT& rect, const PropertyBag& properties, ControlFinder findControl = {},
             int id = 0, bool visible = true);
    ~MyButton() override;

    // Writes the properties that differ from their defaults, in the fixed order.
    void WriteProperties(PropertyBag& bag) const;

    // Redraws the current state (Disabled when not enabled).
    void Refresh();
    // The parts of a colour reference: red, green, blue.
    static void GetRgb(std::uint32_t color, std::int16_t& red, std::int16_t& green, std::int16_t& blue);

    // --- properties ---------------------------------------------------------
    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);
    const std::string& Caption() const { return text_; }
    void SetCaption(std::string_view text) { SetText(text); }
    // The key (upper case) that moves the focus here with Alt; 0 for none.
    char AccessKey() const { return accessKey_; }

    const std::string& SkinPictureName() const { return skinName_; }
    void SetSkinPictureName(std::string_view name);
    const std::optional<NamedControl>& SkinPicture() const { return skin_; }
    // Throws ControlError(5, "MyButton::SkinPicture") for a control that is not a picture box.
    void SetSkinPicture(const std::optional<NamedControl>& picture);

    std::int32_t SizeCW() const { return sizeCW_; }
    void SetSizeCW(std::int32_t value);
    std::int32_t SizeCH() const { return sizeCH_; }
    void SetSizeCH(std::int32_t value);
    bool FillWithColor() const { return fillWithColor_; }
    void SetFillWithColor(bool value);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value);

    std::uint32_t TextColorEnabled() const { return textColorEnabled_; }
    void SetTextColorEnabled(std::uint32_t colour);
    std::uint32_t TextColorDisabled() const { return textColorDisabled_; }
    void SetTextColorDisabled(std::uint32_t colour);
    std::uint32_t TextColorDisabled2() const { return textColorDisabled2_; }
    void SetTextColorDisabled2(std::uint32_t colour);
    std::uint32_t BackColor() const { return backColor_; }
    void SetBackColor(std::uint32_t colour);

    const ButtonFont& Font() const { return font_; }
    void SetFont(const ButtonFont& font);
    const std::string& FontName() const { return font_.name; }
    void SetFontName(std::string_view name);
    double FontSize() const { return font_.size; }
    void SetFontSize(double points);
    bool FontBold() const { return font_.bold; }
    void SetFontBold(bool value);
    bool FontItalic() const { return font_.italic; }
    void SetFontItalic(bool value);
    bool FontUnderline() const { return font_.underline; }
    void SetFontUnderline(bool value);
    bool FontStrikethru() const { return font_.strikethru; }
    void SetFontStrikethru(bool value);

    std::int16_t MousePointer() const { return mousePointer_; }
    void SetMousePointer(std::int16_t value);
    const win32::PicturePtr& MouseIcon() const { return mouseIcon_; }
    void SetMouseIcon(win32::PicturePtr icon);
    bool DisableHover() const { return disableHover_; }
    void SetDisableHover(bool value);
    std::int16_t DisplaceText() const { return displaceText_; }
    void SetDisplaceText(std::int16_t pixels);
    std::int16_t DrawFocus() const { return drawFocus_; }
    void SetDrawFocus(std::int16_t inset);

    const win32::PicturePtr& Picture() const { return picture_; }
    void SetPicture(win32::PicturePtr picture);
    std::int16_t PicturePos() const { return picturePos_; }
    void SetPicturePos(std::int16_t pos);
    std::uint32_t PictureTColor() const { return pictureTColor_; }
    void SetPictureTColor(std::uint32_t colour);
    std::int32_t TextAlign() const { return textAlign_; }
    void SetTextAlign(std::int32_t align);

    // Shown while the pointer rests on the button (not persisted with the button's own keys).
    const std::string& ToolTipText() const { return toolTipText_; }
    void SetToolTipText(std::string_view text);

    // The state drawn last.
    ButtonState State() const { return state_; }

    // --- events -------------------------------------------------------------
    win32::Event<> Click;
    std::function<void()> MouseHover;
    std::function<void()> MouseOut;
    MouseHandler MouseDown;
    MouseHandler MouseMove;
    MouseHandler MouseUp;
    KeyPressHandler KeyPress;
    KeyHandler KeyDown;
    KeyHandler KeyUp;
    // Every property set names the property here ("Font" for its parts, "SPN" for the skin).
    PropertyChangedHandler PropertyChanged;

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    struct Impl;
    friend struct Impl;

    void ReadProperties(const PropertyBag& bag);
    void DrawState(ButtonState s);
    ButtonState RestingState(ButtonState enabledLook) const;
    bool HitTest(float x, float y) const;
    void Changed(std::string_view name);
    void StoreAndRefresh(std::string_view name);
    void ApplyAccessKeyRule();
    void ApplySkin(const std::optional<NamedControl>& picture);

    // Window events.
    LRESULT MyButton_GotFocus();
    LRESULT MyButton_LostFocus();
    LRESULT MyButton_CaptureChanged(HWND newOwner);
    LRESULT MyButton_MouseDown(std::int16_t button, WPARAM wParam, LPARAM lParam);
    LRESULT MyButton_MouseMove(std::int16_t button, std::int16_t shift, float x, float y);
    LRESULT MyButton_MouseUp(std::int16_t button, WPARAM wParam, LPARAM lParam);
    LRESULT MyButton_DblClick();
    LRESULT MyButton_KeyDown(WPARAM key);
    LRESULT MyButton_KeyPress(WPARAM ch);
    LRESULT MyButton_KeyUp(WPARAM key);
    LRESULT MyButton_Paint();
    LRESULT MyButton_Resize();
    LRESULT MyButton_Show(bool shown);
    LRESULT MyButton_SetCursor(WPARAM wParam, LPARAM lParam);
    LRESULT MyButton_GetText(WPARAM size, LPARAM buffer) const;
    LRESULT MyButton_SetText(const char* text);
    LRESULT MyButton_GetDlgCode(LPARAM lParam) const;
    LRESULT MyButton_BmClick();
    LRESULT MyButton_Enable(bool enabled);
    LRESULT MyButton_PrintClient(HDC dc) const;
    LRESULT MyButton_Terminate();

    // Properties.
    std::string text_;
    std::string skinName_;
    std::optional<NamedControl> skin_;
    std::int32_t sizeCW_ = 3;
    std::int32_t sizeCH_ = 3;
    bool fillWithColor_ = true;
    bool enabled_ = true;
    char accessKey_ = 0;
    std::uint32_t textColorEnabled_ = 0;
    std::uint32_t textColorDisabled_ = 0;
    std::uint32_t textColorDisabled2_ = 0;
    ButtonFont font_;
    ButtonFont containerFont_;
    std::int16_t mousePointer_ = 0;
    win32::PicturePtr mouseIcon_;
    bool disableHover_ = false;
    std::int16_t displaceText_ = 0;
    std::int16_t drawFocus_ = 0;
    win32::PicturePtr picture_;
    std::int16_t picturePos_ = 0;
    std::uint32_t pictureTColor_ = kMagenta;
    std::int32_t textAlign_ = kAlignCentre;
    std::uint32_t backColor_ = 0x8000000Fu;
    std::string toolTipText_;

    // Input state.
    ButtonState state_ = ButtonState::None;
    bool hasFocus_ = false;
    bool leftDown_ = false;
    bool spaceDown_ = false;

    ControlFinder findControl_;
    std::unique_ptr<Impl> impl_;  // drawing surface, font, tooltip
};

}  // namespace controls
