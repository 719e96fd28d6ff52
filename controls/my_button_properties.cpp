// The skinned button's properties: their persisted form, read and written
// in a fixed order with per-property defaults, and the effect of each set.
#include <cctype>

#include "controls/my_button.h"
#include "controls/my_button_access_key.h"
#include "controls/my_button_font.h"
#include "controls/my_button_impl.h"

namespace controls {

namespace {
constexpr std::uint32_t kButtonFace = 0x8000000Fu;  // the system button-face colour
}  // namespace

// A new control's bag holds only the default skin name and its own name as the text. Every other
// property reads back its fallback in ReadProperties.
PropertyBag MyButton::NewControlProperties(std::string_view name) {
    PropertyBag bag;
    bag.Write("SPN", std::string(kDefaultSkinName));
    bag.Write("Text", std::string(name));
    return bag;
}

// ---------------------------------------------------------------- persistence

void MyButton::ReadProperties(const PropertyBag& bag) {
    // Each Read returns its fallback when the key is absent. WriteProperties leaves out any value
    // equal to the same fallback, so both lists must keep the same defaults; otherwise a property
    // saved at its default would come back with a different value.
    sizeCW_ = bag.Read<std::int32_t>("SizeCW", 3);
    sizeCH_ = bag.Read<std::int32_t>("SizeCH", 3);
    skinName_ = bag.Read<std::string>("SPN", "");
    text_ = bag.Read<std::string>("Text", "");
    fillWithColor_ = bag.Read<bool>("FillWithColor", true);
    enabled_ = bag.Read<bool>("Enabled", true);
    const std::string key = bag.Read<std::string>("AccessKey", "");
    // Only the first character is kept, upper-cased through unsigned char so that bytes above 127
    // never reach toupper as negative values. An empty string means no key, stored as 0.
    accessKey_ = key.empty() ? 0 : static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    textColorEnabled_ = bag.Read<std::uint32_t>("TextColorEnabled", 0);
    textColorDisabled_ = bag.Read<std::uint32_t>("TextColorDisabled", 0);
    // A missing or unreadable Font string leaves font_ as it already was.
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
}

void MyButton::WriteProperties(PropertyBag& bag) const {
    // put writes a key only when its value differs from its fallback. number widens every integer
    // property, including the uint32 colours and int16 settings, to int64 before comparing and
    // writing. Example: sizeCW_ 3 is skipped; 5 is written as 5.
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
    // Stored as a one-character string, empty for no key, which is the form ReadProperties takes
    // the first character from.
    put("AccessKey", accessKey_ ? std::string(1, accessKey_) : std::string(), std::string());
    number("TextColorEnabled", textColorEnabled_, 0);
    number("TextColorDisabled", textColorDisabled_, 0);
    // The font is compared with the container's font, not with a fixed default. An unwritten font
    // therefore keeps whatever font_ holds when the bag is read.
    if (font_ != containerFont_) bag.Write("Font", font_.ToString());
    number("MousePointer", mousePointer_, 0);
    // Pictures have no default to compare with, so each one that is set is written.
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
}

// ---------------------------------------------------------------- properties

void MyButton::SetText(std::string_view text) {
    text_ = std::string(text);
    Changed("Text");
    Refresh();
    // Runs after the redraw. A key found in the new text replaces accessKey_. Text with no key
    // leaves the previous key in place.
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
    // The change notice goes out before ApplySkin, so it is sent even when ApplySkin throws.
    Changed("SPN");
    ApplySkin(picture);
}

void MyButton::ApplySkin(const std::optional<NamedControl>& picture) {
    // Error 5 when the named control is not a picture box. An empty optional clears both the skin
    // and its name.
    if (picture && !picture->isPictureBox) throw ControlError(5, "MyButton::SkinPicture");
    skin_ = picture;
    skinName_ = picture ? picture->name : std::string();
    Refresh();
}

void MyButton::SetSkinPictureName(std::string_view name) {
    Changed("SPN");
    // An empty name clears the skin at once, without any lookup.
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
    // Size, fill, colour, font, picture and alignment setters go through StoreAndRefresh. The
    // mouse, hover, text-displacement and focus setters further down only call Changed.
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
    // EnableWindow runs only once the window exists, so Enabled can be set before creation. The
    // state is drawn directly as Normal or Disabled rather than through Refresh.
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
    // The GDI font is rebuilt before StoreAndRefresh, so it already matches font_ when that runs.
    impl_->font = MakeButtonFont(font_);
    StoreAndRefresh("Font");
}
void MyButton::SetFontName(std::string_view name) {
    // Each font part setter copies the whole font, changes one field and goes through SetFont.
    // Every single-part change therefore builds a new GDI font.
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
    // Only stored and announced; the value is read at the next draw.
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
    // Before the window exists, only the stored text changes and the tooltip is not touched.
    if (hwnd()) impl_->tooltip.Set(hwnd(), toolTipText_);
}

}  // namespace controls
