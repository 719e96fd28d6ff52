// Properties of the skinned button: persisted form, skin rules, access keys,
// and what keyboard users and automation tools see.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/my_button.h"
#include "controls/my_button_access_key.h"
#include "win32/do_events.h"
#include "tests/controls/button/button_host.h"

namespace {

using controls::ButtonState;
using controls::MyButton;
using controls::PropertyBag;

// The same 81 by 25 size as the input tests, placed at 10,10 in the host.
constexpr RECT kRect{10, 10, 91, 35};

// Keeps the bag's iteration order, which the write-order test compares against a fixed list.
std::vector<std::string> Keys(const PropertyBag& bag) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : bag.Entries()) keys.push_back(key);
    return keys;
}

class ButtonProperties : public ::testing::Test {
protected:
    // Builds a button with control ID 7 in the fixture's host. Passing visible = false creates it
    // hidden, which the skin-lookup test relies on.
    std::unique_ptr<MyButton> Make(const PropertyBag& bag, bool visible = true) {
        return std::make_unique<MyButton>(host_.hwnd(), kRect, bag, host_.Finder(), 7, visible);
    }
    // Each test gets its own host, so lookups counts only that test's calls to the finder.
    buttontest::Host host_{300, 200, true};
};

TEST_F(ButtonProperties, ANewControlStoresOnlyItsSkinNameAndText) {
    // A new control is expected to write just two keys, SPN and Text. Every other property sits at
    // a default that is left out of the bag.
    auto b = Make(MyButton::NewControlProperties("MySalva"));
    EXPECT_EQ(b->Text(), "MySalva");
    EXPECT_EQ(b->SkinPictureName(), "MyButtonDefSkin");
    EXPECT_EQ(b->SizeCW(), 3);
    EXPECT_EQ(b->SizeCH(), 3);
    EXPECT_TRUE(b->FillWithColor());
    EXPECT_TRUE(b->Enabled());
    EXPECT_EQ(b->PictureTColor(), 0xFF00FFu);
    EXPECT_EQ(b->TextAlign(), 2);
    EXPECT_EQ(b->BackColor(), 0x8000000Fu);
    EXPECT_EQ(b->DisplaceText(), 0);
    EXPECT_EQ(b->DrawFocus(), 0);
    PropertyBag out;
    b->WriteProperties(out);
    EXPECT_EQ(Keys(out), (std::vector<std::string>{"SPN", "Text"}));
}

TEST_F(ButtonProperties, EveryChangedPropertyIsWrittenInTheFixedOrderAndReadBack) {
    auto b = Make(MyButton::NewControlProperties("Go"));
    // Copies a stock icon so the picture has its own handle. It is compared later with the picture
    // read back.
    auto icon = win32::Picture::FromIcon(CopyIcon(LoadIconA(nullptr, IDI_WARNING)));
    b->SetBackColor(0x123456);
    b->SetTextAlign(0);
    b->SetPictureTColor(0x00FF00);
    b->SetPicturePos(3);
    b->SetPicture(icon);
    b->SetTextColorDisabled2(0x808080);
    b->SetDrawFocus(2);
    b->SetDisplaceText(1);
    b->SetDisableHover(true);
    b->SetMouseIcon(controls::HandCursorPicture());
    b->SetMousePointer(99);
    b->SetFontBold(true);
    b->SetTextColorDisabled(0x404040);
    b->SetTextColorEnabled(0x0000FF);
    b->SetEnabled(false);
    b->SetFillWithColor(false);
    b->SetText("&Applica");
    b->SetSizeCH(4);
    // Every setter above moves its property off the default, so every key should be written.
    b->SetSizeCW(5);

    PropertyBag out;
    b->WriteProperties(out);
    // The expected order is not the order the setters ran in, so the button, not the order of
    // changes, fixes the write order.
    EXPECT_EQ(Keys(out), (std::vector<std::string>{"SizeCW", "SizeCH", "SPN", "Text", "FillWithColor", "Enabled",
                                                   "AccessKey", "TextColorEnabled", "TextColorDisabled", "Font",
                                                   "MousePointer", "MouseIcon", "DisableHover", "DisplaceText",
                                                   "DrawFocus", "TextColorDisabled2", "Picture", "PicturePos",
                                                   "PictureTColor", "TextAlign", "BackColor"}));

    // Reads the bag back into a new button. Disabled must reach the window itself, and the access
    // key must come from the ampersand in Text.
    auto copy = Make(out);
    EXPECT_EQ(copy->SizeCW(), 5);
    EXPECT_EQ(copy->SizeCH(), 4);
    EXPECT_EQ(copy->Text(), "&Applica");
    EXPECT_EQ(copy->AccessKey(), 'A');
    EXPECT_FALSE(copy->FillWithColor());
    EXPECT_FALSE(copy->Enabled());
    EXPECT_FALSE(IsWindowEnabled(copy->hwnd()));
    EXPECT_EQ(copy->State(), ButtonState::Disabled);
    EXPECT_EQ(copy->TextColorEnabled(), 0x0000FFu);
    EXPECT_EQ(copy->TextColorDisabled(), 0x404040u);
    EXPECT_TRUE(copy->FontBold());
    // Only bold was set, so the font name just has to match the original's.
    EXPECT_EQ(copy->FontName(), b->FontName());
    EXPECT_EQ(copy->MousePointer(), 99);
    EXPECT_EQ(copy->MouseIcon(), controls::HandCursorPicture());
    EXPECT_TRUE(copy->DisableHover());
    EXPECT_EQ(copy->DisplaceText(), 1);
    EXPECT_EQ(copy->DrawFocus(), 2);
    EXPECT_EQ(copy->TextColorDisabled2(), 0x808080u);
    EXPECT_EQ(copy->Picture(), icon);
    EXPECT_EQ(copy->PicturePos(), 3);
    EXPECT_EQ(copy->PictureTColor(), 0x00FF00u);
    EXPECT_EQ(copy->TextAlign(), 0);
    EXPECT_EQ(copy->BackColor(), 0x123456u);
}

TEST(ButtonFontText, RoundTripsAndRefusesGarbage) {
    // The expected text shows the name, then the size, then the letters B and U for bold and
    // underline, separated by semicolons.
    controls::ButtonFont f{"Arial", 9.75, true, false, true, false};
    EXPECT_EQ(f.ToString(), "Arial;9.75;BU");
    EXPECT_EQ(controls::ButtonFont::FromString(f.ToString()), f);
    // Each string lacks a part, has a size that is not a number or is negative, or has an unknown
    // style letter. Each must give no font.
    for (const char* bad : {"", "Arial", "Arial;;", ";8;", "Arial;x;", "Arial;8;Q", "Arial;-2;"})
        EXPECT_FALSE(controls::ButtonFont::FromString(bad).has_value()) << bad;
}

// Notifications name the persisted key, not the setter. Both font setters report Font, the skin
// name reports SPN, and a text with a mark also reports AccessKey.
TEST_F(ButtonProperties, EverySetNamesThePropertyChanged) {
    auto b = Make(MyButton::NewControlProperties("Go"));
    std::vector<std::string> changed;
    b->PropertyChanged = [&changed](std::string_view name) { changed.emplace_back(name); };
    b->SetFontItalic(true);
    b->SetFontSize(10);
    b->SetSkinPictureName("MyButtonDefSkin");
    b->SetText("&Ok");
    b->SetText("No key");
    // "No key" reports only Text, since a text without a mark keeps the previous access key.
    EXPECT_EQ(changed, (std::vector<std::string>{"Font", "Font", "SPN", "Text", "AccessKey", "Text"}));
}

// The button is built hidden. The finder must not be called while properties are read, and it is
// called exactly once when the button is shown.
TEST_F(ButtonProperties, ReadingNeitherDrawsNorLooksTheSkinUpUntilShown) {
    auto b = Make(MyButton::NewControlProperties("Go"), false);
    EXPECT_EQ(host_.lookups, 0);
    EXPECT_FALSE(b->SkinPicture().has_value());
    // Sized before it is shown: the plain drawing, which makes the state Normal.
    EXPECT_EQ(b->State(), ButtonState::Normal);
    // Pixel 3,3 holds the system button-face colour of the plain drawing.
    EXPECT_EQ(buttontest::Image(b->hwnd()).At(3, 3), GetSysColor(COLOR_BTNFACE));
    // SW_SHOWNA shows the window without activating it.
    ShowWindow(b->hwnd(), SW_SHOWNA);
    EXPECT_EQ(host_.lookups, 1);
    ASSERT_TRUE(b->SkinPicture().has_value());
    EXPECT_EQ(b->SkinPicture()->name, "MyButtonDefSkin");
    EXPECT_EQ(b->State(), ButtonState::Normal);
}

// A control whose picture-box flag is false must be rejected with error 5, and the skin already in
// place must stay.
TEST_F(ButtonProperties, SkinRuleRefusesAControlThatIsNotAPictureBox) {
    auto b = Make(MyButton::NewControlProperties("Go"));
    try {
        b->SetSkinPicture(controls::NamedControl{"Label1", false, nullptr});
        FAIL() << "accepted a label as skin";
    } catch (const controls::ControlError& e) {
        EXPECT_EQ(e.number(), 5);
        EXPECT_EQ(e.source(), "MyButton::SkinPicture");
    }
    ASSERT_TRUE(b->SkinPicture().has_value());
    EXPECT_EQ(b->SkinPicture()->name, "MyButtonDefSkin");

    // Clearing the skin also empties the stored name.
    b->SetSkinPicture(std::nullopt);
    EXPECT_FALSE(b->SkinPicture().has_value());
    EXPECT_EQ(b->SkinPictureName(), "");
}

// A name the finder does not know, or one that is not a picture box, should leave the default
// skin; an empty name clears it.
TEST_F(ButtonProperties, SkinNameRuleIgnoresWhatItCannotUse) {
    struct Case {
        const char* name;
        bool hasSkin;
        const char* storedName;
    };
    const Case cases[] = {
        {"NoSuchControl", true, "MyButtonDefSkin"},
        {buttontest::kNotAPictureBox, true, "MyButtonDefSkin"},
        {"", false, ""},
        {"MyButtonDefSkin", true, "MyButtonDefSkin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = Make(MyButton::NewControlProperties("Go"));
        b->SetSkinPictureName(c.name);
        EXPECT_EQ(b->SkinPicture().has_value(), c.hasSkin);
        EXPECT_EQ(b->SkinPictureName(), c.storedName);
    }
}

// The key is the character after the last ampersand, uppercased: "A&b&c" gives C and "&&Save"
// gives S. If that ampersand ends the text or is followed by a space, as in "Save&", "&&", "& a"
// and "a && b", the previous key is returned. Text with no ampersand, including empty text, also
// returns the previous key.
TEST(AccessKeyRule, MarksTheLastCharacterAfterAnAmpersand) {
    struct Case {
        const char* text;
        char previous;
        char key;
    };
    const Case cases[] = {
        {"&Save", 0, 'S'},       {"De&frag", 0, 'F'},  {"&&Save", 0, 'S'},  {"Save&", 'X', 'X'},
        {"A&b&c", 0, 'C'},       {"& a", 'Q', 'Q'},    {"&&", 'Q', 'Q'},    {"plain", 'P', 'P'},
        {"", 0, 0},              {"&1", 0, '1'},       {"&", 'Z', 'Z'},     {"a && b", 'K', 'K'},
    };
    for (const Case& c : cases) EXPECT_EQ(controls::ScanAccessKey(c.text, c.previous), c.key) << c.text;
}

// The second text ends with its ampersand, so A stays the access key.
TEST_F(ButtonProperties, TextWithoutAMarkKeepsThePreviousAccessKey) {
    auto b = Make(MyButton::NewControlProperties("&Defrag"));
    b->SetText("&Applica");
    EXPECT_EQ(b->AccessKey(), 'A');
    b->SetText("Applica&");
    EXPECT_EQ(b->AccessKey(), 'A');
}

// The program's own yield: its loops are where access keys are taken.
void Pump() { win32::DoEvents(); }

// Posts WM_SYSCHAR with 'a' and bit 29 set, the Alt context code, to another button. After
// pumping, the focus should move to the button whose access key is A, even though the character is
// lowercase.
TEST_F(ButtonProperties, AltWithTheAccessKeyMovesTheFocusToTheButton) {
    auto first = Make(MyButton::NewControlProperties("First"));
    // This button's access key comes from SetText after creation, not from the bag.
    auto apply = std::make_unique<MyButton>(host_.hwnd(), RECT{10, 50, 91, 75}, MyButton::NewControlProperties("x"),
                                            host_.Finder());
    apply->SetText("&Applica");
    SetFocus(first->hwnd());
    ASSERT_EQ(GetFocus(), first->hwnd());
    PostMessageA(first->hwnd(), WM_SYSCHAR, 'a', 1 << 29);
    Pump();
    EXPECT_EQ(GetFocus(), apply->hwnd());
    EXPECT_EQ(apply->State(), ButtonState::Focused);

    apply->SetEnabled(false);  // a disabled button is not a target
    SetFocus(first->hwnd());
    PostMessageA(first->hwnd(), WM_SYSCHAR, 'a', 1 << 29);
    Pump();
    // The disabled button is skipped, so the focus stays on the first one.
    EXPECT_EQ(GetFocus(), first->hwnd());
}

// The window text keeps its ampersand, the control ID is the 7 given by Make, and the style
// includes WS_TABSTOP.
TEST_F(ButtonProperties, KeyboardUsersAndAutomationSeeAButton) {
    auto b = Make(MyButton::NewControlProperties("&Save"));
    char text[64] = {};
    EXPECT_EQ(GetWindowTextA(b->hwnd(), text, sizeof text), 5);
    EXPECT_STREQ(text, "&Save");
    EXPECT_EQ(GetDlgCtrlID(b->hwnd()), 7);
    EXPECT_TRUE(GetWindowLongA(b->hwnd(), GWL_STYLE) & WS_TABSTOP);

    MSG enter{b->hwnd(), WM_KEYDOWN, VK_RETURN, 0};
    MSG tab{b->hwnd(), WM_KEYDOWN, VK_TAB, 0};
    // The button must ask for Enter and for characters through WM_GETDLGCODE, but not for Tab, so
    // the dialog manager still handles Tab.
    EXPECT_TRUE(SendMessageA(b->hwnd(), WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&enter)) & DLGC_WANTMESSAGE);
    EXPECT_TRUE(SendMessageA(b->hwnd(), WM_GETDLGCODE, VK_SPACE, 0) & DLGC_WANTCHARS);
    EXPECT_FALSE(SendMessageA(b->hwnd(), WM_GETDLGCODE, VK_TAB, reinterpret_cast<LPARAM>(&tab)) &
                 (DLGC_WANTMESSAGE | DLGC_WANTALLKEYS | DLGC_WANTTAB));

    int clicks = 0;
    auto click = b->Click.Connect([&clicks] { ++clicks; });
    // BM_CLICK raises Click once. After disabling, the same message must raise nothing.
    SendMessageA(b->hwnd(), BM_CLICK, 0, 0);
    EXPECT_EQ(clicks, 1);
    b->SetEnabled(false);
    SendMessageA(b->hwnd(), BM_CLICK, 0, 0);
    EXPECT_EQ(clicks, 1);
}

// The hand cursor must be a cursor, not an icon, with hotspot 13,5 and a 32-pixel-wide mask. A
// monochrome cursor has no colour bitmap, and its mask stacks the AND and XOR halves, so the mask
// is 64 high.
TEST_F(ButtonProperties, CustomPointerIsTheHandWithItsHotSpot) {
    auto hand = controls::HandCursorPicture();
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(hand->icon(), &info));
    EXPECT_FALSE(info.fIcon);
    EXPECT_EQ(info.xHotspot, 13u);
    EXPECT_EQ(info.yHotspot, 5u);
    BITMAP mask{};
    GetObjectA(info.hbmMask, sizeof mask, &mask);
    EXPECT_EQ(mask.bmWidth, 32);
    EXPECT_EQ(mask.bmHeight, info.hbmColor ? 32 : 64);
    // GetIconInfo creates bitmaps that the caller must delete.
    if (info.hbmColor) DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);

    auto b = Make(MyButton::NewControlProperties("Go"));
    b->SetMouseIcon(hand);
    b->SetMousePointer(controls::kPointerCustom);
    // A WM_SETCURSOR for the client area should set the hand when the pointer is custom.
    SendMessageA(b->hwnd(), WM_SETCURSOR, reinterpret_cast<WPARAM>(b->hwnd()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), hand->icon());
}

TEST_F(ButtonProperties, ToolTipTextGivesTheButtonATooltip) {
    auto b = Make(MyButton::NewControlProperties("Go"));
    b->SetToolTipText("Salva");
    HWND tip = nullptr;
    // Scans this thread's top-level windows for the tooltip class; the last match found wins.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND w, LPARAM out) CALLBACK -> BOOL {
            char cls[64] = {};
            GetClassNameA(w, cls, sizeof cls);
            if (std::string(cls) == TOOLTIPS_CLASSA) *reinterpret_cast<HWND*>(out) = w;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&tip));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(SendMessageA(tip, TTM_GETTOOLCOUNT, 0, 0), 1);
    char text[80] = {};
    TTTOOLINFOA info{};
    // Uses the smallest structure size that common controls accepts.
    info.cbSize = TTTOOLINFOA_V1_SIZE;
    info.lpszText = text;
    ASSERT_TRUE(SendMessageA(tip, TTM_ENUMTOOLSA, 0, reinterpret_cast<LPARAM>(&info)));
    EXPECT_STREQ(text, "Salva");
    // uId equal to the button's handle means the tool is registered by window handle.
    EXPECT_EQ(info.uId, reinterpret_cast<UINT_PTR>(b->hwnd()));
}

// Red comes from the low byte, then green, then blue: 0x00123456 gives 0x56, 0x34, 0x12.
TEST(GetRgb, SplitsTheColourValue) {
    struct Case {
        std::uint32_t colour;
        std::int16_t r, g, b;
    };
    const Case cases[] = {{0x00123456, 0x56, 0x34, 0x12}, {0x00FF00FF, 255, 0, 255}, {0, 0, 0, 0},
                          // A system-colour reference is a negative 32-bit value; the division truncates toward zero.
                          {0x8000000F, 15, 1, 1}};
    for (const Case& c : cases) {
        // The outputs start at -1, so a value left unwritten fails the check.
        std::int16_t r = -1, g = -1, b = -1;
        MyButton::GetRgb(c.colour, r, g, b);
        EXPECT_EQ(r, c.r);
        EXPECT_EQ(g, c.g);
        EXPECT_EQ(b, c.b);
    }
}

}  // namespace
