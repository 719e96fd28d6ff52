// Pixels of the skinned button: an 81 x 25 button with the default skin and
// SizeCW = SizeCH = 3 unless a case says otherwise.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "controls/my_button.h"
#include "controls/transparent_blit.h"
#include "tests/controls/button/button_host.h"
#include "tests/support/live_gdi_objects.h"
#include "win32/gdi.h"

namespace {

using buttontest::Image;
using controls::ButtonState;
using controls::MyButton;

// Every test button sits at (10, 10) in the host and is 81 x 25, so with a 3-pixel border its
// middle spans columns 3..77 and rows 3..21.
constexpr int kW = 81, kH = 25;
constexpr COLORREF kBack = RGB(12, 200, 34);  // unlike any skin colour
constexpr COLORREF kRed = RGB(255, 0, 0), kGreen = RGB(0, 255, 0);

// The pixels of a skin bitmap.
struct SkinPixels {
    explicit SkinPixels(HBITMAP bitmap) {
        BITMAP bm{};
        GetObjectA(bitmap, sizeof bm, &bm);
        width = bm.bmWidth;
        height = bm.bmHeight;
        // Taken from the bitmap itself before the 32-bit readback, so the test can check the
        // skin's own format.
        bitsPerPixel = bm.bmBitsPixel;
        BITMAPINFO bi{};
        // A negative height asks for a top-down DIB, so row 0 of raw is the bitmap's top row and
        // At(x, y) indexes row by row from the top.
        bi.bmiHeader = {sizeof bi.bmiHeader, width, -height, 1, 32, BI_RGB};
        std::vector<std::uint32_t> raw(static_cast<size_t>(width) * height);
        win32::WindowDC screen(nullptr);
        GetDIBits(screen.get(), bitmap, 0, height, raw.data(), &bi, DIB_RGB_COLORS);
        // Each 32-bit word holds blue in its low byte and red in bits 16..23; repacking with RGB
        // lets these pixels compare directly with Image pixels and RGB constants.
        for (auto v : raw) pixels.push_back(RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF));
    }
    COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    int width = 0, height = 0, bitsPerPixel = 0;
    std::vector<COLORREF> pixels;
};

const SkinPixels& DefaultSkin() {
    // Read on the first call and kept for every later test in the process.
    static const SkinPixels skin(controls::DefaultSkinPicture()->bitmap());
    return skin;
}

// Brings the button into `s` the way input does.
void Drive(MyButton& b, ButtonState s) {
    // Each state is reached through the message input would send: focus, a move to (5, 5) inside
    // the button, a space key down, or disabling; Normal needs nothing.
    switch (s) {
    case ButtonState::Focused: SendMessageA(b.hwnd(), WM_SETFOCUS, 0, 0); break;
    case ButtonState::Hover: SendMessageA(b.hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5)); break;
    case ButtonState::Pressed: SendMessageA(b.hwnd(), WM_KEYDOWN, VK_SPACE, 0); break;
    case ButtonState::Disabled: b.SetEnabled(false); break;
    default: break;
    }
    // Runs after every state, so no capture taken while driving a button carries over to later
    // windows.
    ReleaseCapture();
}

// Forces the mask method for its lifetime.
struct MaskMethod {
    explicit MaskMethod(bool on) {
        // A lookup that yields no GdiTransparentBlt function sends the draws down the mask method;
        // with on false the lookup is left as it was.
        if (on) controls::SetTransparentBltLookup([]() -> controls::GdiTransparentBltFn { return nullptr; });
    }
    // The lookup is reset on every destruction, also when on was false, so no test inherits
    // another test's forced method.
    ~MaskMethod() { controls::SetTransparentBltLookup(nullptr); }
};

class ButtonDraw : public ::testing::Test {
protected:
    std::unique_ptr<MyButton> Make(const char* text = "", int w = kW, int h = kH) {
        auto b = std::make_unique<MyButton>(host_.hwnd(), RECT{10, 10, 10 + w, 10 + h},
                                            MyButton::NewControlProperties(text), host_.Finder());
        // Any pixel a draw leaves uncovered shows kBack, which no skin colour matches.
        b->SetBackColor(kBack);
        return b;
    }
    buttontest::Host host_{300, 200, true};
};

// The strip's cells are 30 pixels wide in the order normal, focused, hover, pressed, disabled, as
// MiddleFill and the edge test read them.
TEST(DefaultSkin, IsAStripOfFiveCellsWithTheListedFillColours) {
    const SkinPixels& skin = DefaultSkin();
    EXPECT_EQ(skin.width, 150);
    EXPECT_EQ(skin.height, 21);
    EXPECT_EQ(skin.bitsPerPixel, 24);
    const COLORREF fill[5] = {RGB(250, 250, 249), RGB(250, 250, 249), RGB(250, 250, 249), RGB(230, 230, 223),
                              RGB(245, 244, 234)};
    const COLORREF outline[5] = {RGB(0, 60, 116), RGB(0, 60, 116), RGB(0, 60, 116), RGB(0, 60, 116),
                                 RGB(201, 199, 186)};
    for (int cell = 0; cell < 5; ++cell) {
        SCOPED_TRACE(cell + 1);
        // (4, 4) lies in each cell's fill, (10, 0) on its top outline and (0, 10) on its left
        // outline.
        EXPECT_EQ(skin.At(cell * 30 + 4, 4), fill[cell]);
        EXPECT_EQ(skin.At(cell * 30 + 10, 0), outline[cell]);
        EXPECT_EQ(skin.At(cell * 30, 10), outline[cell]);
        // No cell holds magenta, which is why the edge test can expect corners copied whole.
        for (int y = 0; y < 21; ++y)
            for (int x = 0; x < 30; ++x) ASSERT_NE(skin.At(cell * 30 + x, y), RGB(255, 0, 255));
    }
    EXPECT_EQ(skin.At(30 + 10, 1), RGB(206, 231, 255));  // focused: light-blue band
    EXPECT_EQ(skin.At(60 + 10, 19), RGB(229, 151, 0));   // hover: orange band
}

struct MiddleCase {
    ButtonState state;
    COLORREF fill;
};

// Runs once per state, each paired with the fill colour its cell carries.
class MiddleFill : public ButtonDraw, public ::testing::WithParamInterface<MiddleCase> {};

TEST_P(MiddleFill, MiddleTakesTheCellsFillColour) {
    auto b = Make();
    Drive(*b, GetParam().state);
    ASSERT_EQ(b->State(), GetParam().state);
    Image img(b->hwnd());
    // These columns and rows lie inside the 3-pixel border on every side, so only the fill may
    // show there.
    for (int y = 3; y < 22; ++y)
        for (int x = 3; x < 78; ++x) ASSERT_EQ(img.At(x, y), GetParam().fill) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(States, MiddleFill,
                         ::testing::Values(MiddleCase{ButtonState::Normal, RGB(250, 250, 249)},
                                           MiddleCase{ButtonState::Focused, RGB(250, 250, 249)},
                                           MiddleCase{ButtonState::Hover, RGB(250, 250, 249)},
                                           MiddleCase{ButtonState::Pressed, RGB(230, 230, 223)},
                                           MiddleCase{ButtonState::Disabled, RGB(245, 244, 234)}));

TEST_F(ButtonDraw, EdgesAreWholeTilesOfTheCellAndCornersCoverTheirEnds) {
    for (ButtonState s : {ButtonState::Focused, ButtonState::Hover}) {
        auto b = Make();
        Drive(*b, s);
        // The cast gives 2 for Focused and 3 for Hover, so L is 30 or 60, the cell's left column
        // in the strip.
        const int L = 30 * (static_cast<int>(s) - 1);
        const SkinPixels& skin = DefaultSkin();
        Image img(b->hwnd());
        for (int x = 3; x < 78; ++x) {
            for (int y = 0; y < 3; ++y) {  // top edge: four 24-pixel tiles from x = 3
                // A cell's top edge between its corners is 30 - 3 - 3 = 24 pixels wide, so button
                // column x reads cell column 3 + (x - 3) % 24; for x = 30 that is 3 + 3 = 6. The
                // bottom edge reads cell rows 18..20 for button rows 22..24.
                ASSERT_EQ(img.At(x, y), skin.At(L + 3 + (x - 3) % 24, y)) << x << "," << y;
                ASSERT_EQ(img.At(x, 22 + y), skin.At(L + 3 + (x - 3) % 24, 18 + y)) << x << "," << 22 + y;
            }
        }
        for (int y = 3; y < 22; ++y) {
            for (int x = 0; x < 3; ++x) {  // left edge: 15-pixel tiles from y = 0
                // A cell's side edge is 21 - 3 - 3 = 15 rows tall; the left tiles count from y = 0
                // and the right ones from y = 3, so for y = 20 the left side reads cell row 3 + 5
                // = 8 and the right side 3 + 2 = 5.
                ASSERT_EQ(img.At(x, y), skin.At(L + x, 3 + y % 15)) << x << "," << y;
                ASSERT_EQ(img.At(78 + x, y), skin.At(L + 27 + x, 3 + (y - 3) % 15)) << 78 + x << "," << y;
            }
        }
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {  // corners copied whole: the default skin has no magenta
                // The right corners come from cell columns 27..29 and the bottom ones from rows
                // 18..20.
                ASSERT_EQ(img.At(x, y), skin.At(L + x, y));
                ASSERT_EQ(img.At(78 + x, y), skin.At(L + 27 + x, y));
                ASSERT_EQ(img.At(x, 22 + y), skin.At(L + x, 18 + y));
                ASSERT_EQ(img.At(78 + x, 22 + y), skin.At(L + 27 + x, 18 + y));
            }
        }
    }
}

TEST_F(ButtonDraw, WithoutFillColourTheMiddleIsTiledFromTheCellsMiddle) {
    auto b = Make();
    // With the fill colour off, the middle repeats the cell's 24 x 15 centre block from (3, 3):
    // button (27, 18) shows cell (3, 3) again.
    b->SetFillWithColor(false);
    const SkinPixels& skin = DefaultSkin();
    Image img(b->hwnd());
    for (int y = 3; y < 22; ++y)
        for (int x = 3; x < 78; ++x) ASSERT_EQ(img.At(x, y), skin.At(3 + (x - 3) % 24, 3 + (y - 3) % 15)) << x << "," << y;
}

struct BorderCase {
    int cw, ch;
};

class ZeroBorder : public ButtonDraw, public ::testing::WithParamInterface<BorderCase> {};

TEST_P(ZeroBorder, OnlyTheMiddleIsDrawn) {
    auto b = Make();
    const auto [cw, ch] = GetParam();
    b->SetSizeCW(cw);
    b->SetSizeCH(ch);
    ASSERT_TRUE(b->SkinPicture().has_value());
    // The normal cell's fill just inside its border: for cw = 0, ch = 3 that is cell pixel (1, 4).
    const COLORREF fill = DefaultSkin().At(cw + 1, ch + 1);
    Image img(b->hwnd());
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // A zero size drops those edges and corners entirely; with cw = 0, ch = 3 rows 0..2
            // and 22..24 stay kBack while columns 0 and 80 carry the fill.
            const bool middle = x >= cw && x < kW - cw && y >= ch && y < kH - ch;
            ASSERT_EQ(img.At(x, y), middle ? fill : kBack) << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ZeroBorder, ::testing::Values(BorderCase{0, 3}, BorderCase{3, 0}, BorderCase{0, 0}));

// SizeCW = 15 leaves 30 - 15 - 15 = 0 columns for the top and bottom tiles, so the draw fails, the
// picture goes and the skin name stays.
TEST_F(ButtonDraw, ABorderOfHalfTheCellFailsAndTheButtonGoesOnWithoutSkin) {
    auto b = Make();
    ASSERT_TRUE(b->SkinPicture().has_value());
    b->SetSizeCW(15);  // edge tiles of zero width
    EXPECT_FALSE(b->SkinPicture().has_value());
    EXPECT_EQ(b->SkinPictureName(), controls::kDefaultSkinName);
    Image afterFailure(b->hwnd());  // the draw that stopped half-way is never what the button shows
    EXPECT_EQ(afterFailure.At(40, 12), kBack);
    EXPECT_EQ(afterFailure.At(1, 1), kBack);

    // A valid border alone does not bring the picture back; every pixel stays kBack.
    b->SetSizeCW(3);
    Image plain(b->hwnd());
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) ASSERT_EQ(plain.At(x, y), kBack);

    // Setting the name reloads the picture, and (40, 12) in the middle shows the normal fill
    // again.
    b->SetSkinPictureName(controls::kDefaultSkinName);  // a skin set again is used again
    ASSERT_TRUE(b->SkinPicture().has_value());
    EXPECT_EQ(Image(b->hwnd()).At(40, 12), RGB(250, 250, 249));
}

TEST_F(ButtonDraw, ASkinGdiCannotUseIsDropped) {
    // An empty picture box and one holding an icon both pass the skin rule, yet neither can be
    // drawn as a skin strip.
    host_.extraSkins.push_back({"EmptyBox", true, nullptr});
    host_.extraSkins.push_back({"IconBox", true, win32::Picture::FromIcon(CopyIcon(LoadIconA(nullptr, IDI_ASTERISK)))});
    for (const char* name : {"EmptyBox", "IconBox"}) {
        SCOPED_TRACE(name);
        auto b = Make();
        b->SetSkinPictureName(name);  // the skin rule accepts any picture box; the draw then fails
        EXPECT_FALSE(b->SkinPicture().has_value());
        // The redraw after the failure has no skin, so the middle shows kBack.
        b->Refresh();
        EXPECT_EQ(Image(b->hwnd()).At(40, 12), kBack);
    }
}

// The default skin with a magenta pixel in every corner of every cell.
win32::PicturePtr SkinWithMagentaCorners() {
    const SkinPixels& skin = DefaultSkin();
    // Pixels are built as blue | green << 8 | red << 16, the order a 32-bit BI_RGB DIB stores
    // them.
    std::vector<std::uint32_t> bgr(static_cast<size_t>(150) * 21);
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 150; ++x) {
            const int cx = x % 30;
            // Columns 0 and 29 of each cell at rows 0 and 20: four corners per cell, twenty in the
            // strip.
            const bool corner = (cx == 0 || cx == 29) && (y == 0 || y == 20);
            const COLORREF c = corner ? RGB(255, 0, 255) : skin.At(x, y);
            bgr[static_cast<size_t>(y) * 150 + x] = GetBValue(c) | GetGValue(c) << 8 | GetRValue(c) << 16;
        }
    BITMAPINFO bi{};
    // A negative height makes the rows top-down, matching the y * 150 + x order of the vector.
    bi.bmiHeader = {sizeof bi.bmiHeader, 150, -21, 1, 32, BI_RGB};
    win32::WindowDC screen(nullptr);
    return win32::Picture::FromBitmap(
        CreateDIBitmap(screen.get(), &bi.bmiHeader, CBM_INIT, bgr.data(), &bi, DIB_RGB_COLORS));
}

class TransparentCorners : public ButtonDraw, public ::testing::WithParamInterface<bool> {};

// Run twice: with the GDI function and with the mask method forced.
TEST_P(TransparentCorners, MagentaCornerPixelsShowTheBackground) {
    MaskMethod mask(GetParam());
    host_.extraSkins.push_back({"Rounded", true, SkinWithMagentaCorners()});
    auto b = Make();
    b->SetSkinPictureName("Rounded");
    ASSERT_TRUE(b->SkinPicture().has_value());
    const SkinPixels& skin = DefaultSkin();
    Image img(b->hwnd());
    // The four button corners take the magenta corner pixels of the normal cell, so kBack must
    // show through.
    for (auto [x, y] : {std::pair{0, 0}, {80, 0}, {0, 24}, {80, 24}}) EXPECT_EQ(img.At(x, y), kBack) << x << "," << y;
    // The rest of each corner is the skin's, exactly.
    EXPECT_EQ(img.At(1, 0), skin.At(1, 0));
    EXPECT_EQ(img.At(1, 1), skin.At(1, 1));
    // The bottom-right corner block starts at button (78, 22) and cell (27, 18), so button (79,
    // 23) is cell (28, 19).
    EXPECT_EQ(img.At(79, 23), skin.At(28, 19));
    EXPECT_EQ(img.At(0, 2), skin.At(0, 2));
}

INSTANTIATE_TEST_SUITE_P(BothMethods, TransparentCorners, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "MaskMethod" : "GdiTransparentBlt"; });

TEST_F(ButtonDraw, DisplaceTextMovesTheTextOnlyWhenPressed) {
    // Each call makes a fresh button with red text and returns the box of its red pixels, so only
    // the text is measured.
    auto boxOf = [this](int displace, ButtonState s) {
        auto b = Make("X");
        b->SetTextColorEnabled(kRed);
        b->SetDisplaceText(static_cast<std::int16_t>(displace));
        Drive(*b, s);
        return Image(b->hwnd()).BoxOf(kRed);
    };
    const RECT still = boxOf(0, ButtonState::Pressed);
    ASSERT_GT(still.right, 0);
    const RECT moved = boxOf(1, ButtonState::Pressed);
    // DisplaceText 1 moves the pressed text one pixel right and down; a Normal button with the
    // same setting keeps the undisplaced place.
    EXPECT_EQ(moved.left, still.left + 1);
    EXPECT_EQ(moved.top, still.top + 1);
    const RECT normal = boxOf(1, ButtonState::Normal);
    EXPECT_EQ(normal.left, still.left);
    EXPECT_EQ(normal.top, still.top);
}

TEST_F(ButtonDraw, DisabledTextIsEmbossedOnlyWhenTheTwoColoursDiffer) {
    struct Case {
        COLORREF second;
        bool embossed;
    };
    // Red over red draws a single red text; red with green adds a green copy whose box ends one
    // pixel right of and below the red one.
    for (const Case& c : {Case{kRed, false}, Case{kGreen, true}}) {
        auto b = Make("Save");
        b->SetTextColorDisabled(kRed);
        b->SetTextColorDisabled2(c.second);
        b->SetEnabled(false);
        Image img(b->hwnd());
        const RECT red = img.BoxOf(kRed);
        ASSERT_GT(red.right, 0);
        EXPECT_EQ(img.Has(kGreen), c.embossed);
        if (c.embossed) {
            const RECT green = img.BoxOf(kGreen);
            EXPECT_EQ(green.right, red.right + 1);
            EXPECT_EQ(green.bottom, red.bottom + 1);
        }
    }
}

TEST_F(ButtonDraw, UnknownTextAlignDrawsLeftAligned) {
    auto pixelsFor = [this](std::int32_t align) {
        auto b = Make("Ok");
        b->SetTextAlign(align);
        return Image(b->hwnd()).pixels();
    };
    // 5 matches no align constant and draws exactly as left alignment does; the two inequalities
    // prove that alignment changes the pixels at all.
    EXPECT_EQ(pixelsFor(5), pixelsFor(controls::kAlignLeft));
    EXPECT_NE(pixelsFor(5), pixelsFor(controls::kAlignCentre));
    EXPECT_NE(pixelsFor(controls::kAlignRight), pixelsFor(controls::kAlignCentre));
}

TEST_F(ButtonDraw, ATextTooWideEndsInsideTheTextRectangle) {
    auto b = Make("A caption far wider than the button can show");
    b->SetTextColorEnabled(kRed);
    b->SetTextAlign(controls::kAlignLeft);
    const RECT box = Image(b->hwnd()).BoxOf(kRed);
    ASSERT_GT(box.right, 0);
    // Clipped text may not cross the 3-pixel border on the left, nor the limit of 81 - 3 - 3 = 75
    // on the right.
    EXPECT_GE(box.left, 3);
    EXPECT_LE(box.right, kW - 3 - 3);  // the right side is 3 pixels further in
}

TEST_F(ButtonDraw, FocusRectangleOnlyWithAPositiveInset) {
    // Insets 0 and -1 must leave row 4 plain fill; inset 4 must change at least one pixel of it.
    for (std::int16_t inset : {0, -1, 4}) {
        SCOPED_TRACE(inset);
        auto b = Make();
        b->SetDrawFocus(inset);
        Drive(*b, ButtonState::Focused);
        Image img(b->hwnd());
        bool changed = false;
        // Row 4 across columns 4..76 is the normal cell's fill unless something is drawn over it.
        for (int x = 4; x < 77; ++x) changed |= img.At(x, 4) != RGB(250, 250, 249);
        EXPECT_EQ(changed, inset > 0);
    }
}

TEST_F(ButtonDraw, WithoutSkinTheButtonIsBackgroundAndText) {
    auto b = Make("Go");
    // An empty skin name leaves no picture, so the whole face shows the back colour.
    b->SetSkinPictureName("");
    EXPECT_FALSE(b->SkinPicture().has_value());
    Image img(b->hwnd());
    EXPECT_EQ(img.At(0, 0), kBack);
    EXPECT_EQ(img.At(40, 2), kBack);
    // The text appears in the system button-text colour.
    EXPECT_TRUE(img.Has(GetSysColor(COLOR_BTNTEXT)));
}

// An 8 x 8 black square on magenta, the transparent colour.
win32::PicturePtr SquareOnMagenta() {
    // 0xFF00FF in this DIB is red 255 and blue 255, magenta; rows and columns 2..5 become the
    // black square.
    std::vector<std::uint32_t> px(64, 0xFF00FF);
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 6; ++x) px[static_cast<size_t>(y) * 8 + x] = 0;
    BITMAPINFO bi{};
    bi.bmiHeader = {sizeof bi.bmiHeader, 8, -8, 1, 32, BI_RGB};
    win32::WindowDC screen(nullptr);
    return win32::Picture::FromBitmap(
        CreateDIBitmap(screen.get(), &bi.bmiHeader, CBM_INIT, px.data(), &bi, DIB_RGB_COLORS));
}

class PictureDraw : public ButtonDraw, public ::testing::WithParamInterface<bool> {};

TEST_P(PictureDraw, BitmapIsTransparentOnItsKeyAndEmbossedWhenDisabled) {
    MaskMethod mask(GetParam());
    auto b = Make();
    b->SetPicture(SquareOnMagenta());
    b->SetPicturePos(controls::kPictureCentre);
    // Centred: picX = rnd((81 - 8) / 2) = 36, picY = rnd((25 - 8) / 2) = 8.
    Image enabled(b->hwnd());
    EXPECT_FALSE(enabled.Has(RGB(255, 0, 255)));
    const RECT square = enabled.BoxOf(RGB(0, 0, 0));
    // The black pixels sit at picture offsets 2..5, so the box runs from 36 + 2 = 38 to 42 across
    // and from 8 + 2 = 10 to 14 down, right and bottom exclusive.
    EXPECT_EQ(square.left, 38);
    EXPECT_EQ(square.top, 10);
    EXPECT_EQ(square.right, 42);
    EXPECT_EQ(square.bottom, 14);

    b->SetEnabled(false);
    Image disabled(b->hwnd());
    EXPECT_FALSE(disabled.Has(RGB(255, 0, 255)));
    EXPECT_FALSE(disabled.Has(RGB(0, 0, 0)));
    // Disabled, the square's own place takes the shadow colour, and a highlight copy shifted one
    // pixel shows at (42, 14), just past the original last pixel (41, 13).
    EXPECT_EQ(disabled.At(39, 11), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(disabled.At(42, 14), GetSysColor(COLOR_3DHILIGHT));  // one pixel right and down
    // (36, 8) is a magenta pixel of the picture, so the disabled cell's fill shows there.
    EXPECT_EQ(disabled.At(36, 8), RGB(245, 244, 234));             // the key shows the cell
}

INSTANTIATE_TEST_SUITE_P(BothMethods, PictureDraw, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "MaskMethod" : "GdiTransparentBlt"; });

TEST_F(ButtonDraw, IconPictureIsDrawnBesideTheText) {
    auto b = Make("Info", 120, 40);
    b->SetPicture(win32::Picture::FromIcon(CopyIcon(LoadIconA(nullptr, IDI_INFORMATION))));
    b->SetPicturePos(controls::kPictureLeft);
    Image img(b->hwnd());
    // picX = T.left + 3 = 6, picY = rnd((40 - 32) / 2) = 4: the icon covers the skin there.
    int differ = 0;
    for (int y = 4; y < 36; ++y)
        for (int x = 6; x < 38; ++x) differ += img.At(x, y) != img.At(100, 20);
    EXPECT_GT(differ, 100);
}

// Every brush, DC and bitmap a draw creates is gone when it ends, on every path.
// Counted twice: by the kit's GDI owners, and in the process's handle table,
// which also sees an object made with a raw call and never deleted.
TEST_F(ButtonDraw, TenThousandDrawsOfEachStateLeakNoGdiObject) {
    const HANDLE self = GetCurrentProcess();
    // Two baselines: the system's count of the process's GDI objects and the kit's own count of
    // what it owns.
    const DWORD systemBefore = GetGuiResources(self, GR_GDIOBJECTS);
    const long before = win32::OwnedGdiObjects();
    auto square = SquareOnMagenta();
    {
        // The system keeps a few DCs and regions of its own once a window has drawn: made here, before counting.
        MaskMethod mask(true);
        auto warm = Make("Defrag");
        warm->SetPicture(square);
        for (ButtonState s : {ButtonState::Normal, ButtonState::Focused, ButtonState::Hover, ButtonState::Pressed,
                              ButtonState::Disabled}) {
            Drive(*warm, s);
            warm->Refresh();
        }
    }
    // Counted after the warm-up button is destroyed, so this is the level every later button must
    // return to.
    const long liveBefore = testsupport::LiveGdiObjects();
    ASSERT_GT(liveBefore, 0);
    // The program's buttons, then the other paths (mask method, disabled picture) more briefly:
    // a draw takes about a millisecond under Wine.
    struct Config {
        bool mask;
        bool picture;
        int draws;
    };
    // 10,000 draws per state with neither mask nor picture, then 500 per state with both: 5 *
    // 10,000 + 5 * 500 = 52,500 draws in all.
    for (const Config& config : {Config{false, false, 10000}, Config{true, true, 500}}) {
        MaskMethod mask(config.mask);
        for (ButtonState s : {ButtonState::Normal, ButtonState::Focused, ButtonState::Hover, ButtonState::Pressed,
                              ButtonState::Disabled}) {
            auto b = Make("Defrag");
            if (config.picture) b->SetPicture(square);
            Drive(*b, s);
            b->Refresh();
            // The button's own font, skin and surface.
            const long liveWithButton = testsupport::LiveGdiObjects();
            const long ownedWithButton = win32::OwnedGdiObjects();
            ASSERT_GT(ownedWithButton, before) << "the button's font and surface are the kit's owners";
            // Both counts were taken after one draw, so any object a draw kept past its end would
            // raise them by the loop's end.
            for (int i = 0; i < config.draws; ++i) b->Refresh();
            ASSERT_EQ(b->State(), s);
            ASSERT_EQ(win32::OwnedGdiObjects(), ownedWithButton) << "state " << static_cast<int>(s);
            ASSERT_EQ(testsupport::LiveGdiObjects(), liveWithButton) << "state " << static_cast<int>(s);
        }
    }
    {
        auto failing = Make("Defrag");
        const long ownedWithButton = win32::OwnedGdiObjects();
        // Each round fails a draw with zero-width edge tiles, then reloads the skin; 200 rounds
        // may not raise the owned count.
        for (int i = 0; i < 200; ++i) {
            failing->SetSizeCW(15);
            failing->SetSkinPictureName(controls::kDefaultSkinName);
        }
        EXPECT_EQ(win32::OwnedGdiObjects(), ownedWithButton);
    }
    // Every button is destroyed by now, so the kit's count must be back to its very first value.
    EXPECT_EQ(win32::OwnedGdiObjects(), before) << "buttons gone, all they held is given back";
    EXPECT_EQ(testsupport::LiveGdiObjects(), liveBefore) << "buttons gone, all they held is given back";
    // A first reading of zero is taken as no count available, and the process-table check is
    // skipped.
    if (systemBefore != 0) {
        EXPECT_EQ(GetGuiResources(self, GR_GDIOBJECTS), systemBefore);
    }
}

}  // namespace
