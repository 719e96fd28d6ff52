/*
 * Paints one look of the skinned button into a device context. DrawButtonState saves the context,
 * sets transparent text and the button font, and then either fills the back colour and draws plain
 * text or hands over to DrawSkinned. DrawSkinned picks the state's cell of the five-cell strip,
 * fills the background and middle, tiles the edges, paints the corners keyed on magenta, places
 * the text and picture, and adds the focus rectangle. Each failed call, empty tile or overflowing
 * figure throws DrawFailure, which DrawButtonState turns into a false result.
 */
#include "controls/my_button_draw.h"

#include <cmath>
#include <limits>

#include "controls/my_button.h"
#include "controls/transparent_blit.h"
#include "win32/colour.h"
#include "win32/gdi.h"
#include "win32/rounding.h"

namespace controls {

namespace {

// Ends a draw: a graphics call failed, a tile has no size, or a figure overflowed.
struct DrawFailure {};

void Check(bool ok) {
    if (!ok) throw DrawFailure{};
}

// Layout arithmetic runs in 64 bits; a result outside the drawing's range is an overflow.
int Fit(long long value) {
    // A figure outside int ends the draw instead of wrapping; for example, 3 + 100000 * 30000 is
    // past the int maximum.
    Check(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max());
    return static_cast<int>(value);
}

void FillColour(HDC dc, const RECT& r, COLORREF colour) {
    win32::Brush brush(CreateSolidBrush(colour));
    // A failed CreateSolidBrush ends the draw before FillRect can be given a null brush.
    Check(static_cast<bool>(brush));
    FillRect(dc, &r, brush.get());
}

void DrawCaption(HDC dc, std::string_view text, RECT r, std::uint32_t colour, UINT flags) {
    SetTextColor(dc, win32::ResolveColour(colour));
    DrawTextA(dc, text.data(), static_cast<int>(text.size()), &r, flags);
}

RECT Normalised(RECT r) {
    // The width and height arithmetic in TileBlit assumes left <= right and top <= bottom, so a
    // reversed rectangle is flipped rather than refused.
    if (r.right < r.left) std::swap(r.left, r.right);
    if (r.bottom < r.top) std::swap(r.top, r.bottom);
    return r;
}

// Fills `dest` of `dc` by repeating block `src` of `source`; the last row and
// column are whole tiles (later steps paint over the overhang).
void TileBlit(HDC dc, RECT dest, RECT src, HDC source) {
    dest = Normalised(dest);
    src = Normalised(src);
    const long tw = src.right - src.left, th = src.bottom - src.top;
    Check(tw != 0 && th != 0);
    // Rounding up covers partial tiles: an 83-pixel span with 24-pixel tiles gives 4 columns, 96
    // pixels, 13 of them past the end.
    const double rows = std::ceil(static_cast<double>(dest.bottom - dest.top) / th);
    const double cols = std::ceil(static_cast<double>(dest.right - dest.left) / tw);
    // Counts above the 16-bit maximum end the draw rather than run that many blits.
    Check(rows <= std::numeric_limits<std::int16_t>::max() && cols <= std::numeric_limits<std::int16_t>::max());
    for (int i = 0; i < static_cast<int>(rows); ++i)
        for (int j = 0; j < static_cast<int>(cols); ++j)
            Check(BitBlt(dc, Fit(dest.left + static_cast<long long>(j) * tw), Fit(dest.top + static_cast<long long>(i) * th),
                         tw, th, source, src.left, src.top, SRCCOPY) != FALSE);
}

SIZE PictureSize(const win32::Picture& picture) {
    BITMAP bm{};
    if (picture.kind() == win32::Picture::Kind::Bitmap) {
        Check(GetObjectA(picture.bitmap(), sizeof bm, &bm) != 0);
        return {bm.bmWidth, bm.bmHeight};
    }
    ICONINFO info{};
    Check(GetIconInfo(picture.icon(), &info) != FALSE);
    // GetIconInfo hands back bitmaps the caller must delete; the wrappers hold them from here, so
    // a Check that throws below does not leave them behind.
    win32::Bitmap mask(info.hbmMask), colour(info.hbmColor);
    Check(GetObjectA(info.hbmMask, sizeof bm, &bm) != 0);
    // An icon without a colour bitmap stacks its AND and XOR masks in one bitmap of double height,
    // so half the mask's height is the icon's height.
    return {bm.bmWidth, colour ? bm.bmHeight : bm.bmHeight / 2};
}

// The picture embossed: its dark pixels in the 3-D highlight colour one pixel
// right and down, then in the button-shadow colour on top.
void DrawDisabledPicture(HDC dc, const win32::Picture& picture, int x, int y, int w, int h, std::uint32_t tcolor) {
    if (w <= 0 || h <= 0) return;
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colours[2];
    } info{};
    info.header.biSize = sizeof info.header;
    info.header.biWidth = w;
    info.header.biHeight = -h;  // top-down
    info.header.biPlanes = 1;
    info.header.biBitCount = 1;
    info.header.biCompression = BI_RGB;
    // Index 0 is black and index 1 is white. The colour-to-mono copy below writes 1 for pixels
    // that match the source's background colour and 0 for the rest.
    info.header.biClrUsed = 2;
    info.colours[0] = {0, 0, 0, 0};
    info.colours[1] = {255, 255, 255, 0};
    void* bits = nullptr;
    win32::Bitmap mono(CreateDIBSection(dc, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0));
    win32::MemoryDC monoDc(dc);
    Check(mono && monoDc);
    win32::SelectScope monoHold(monoDc.get(), mono.get());
    Check(monoHold.ok());

    // P: the picture on a surface of its own; an icon over the transparent colour.
    win32::MemoryDC p(dc);
    Check(static_cast<bool>(p));
    const COLORREF key = win32::ResolveColour(tcolor);
    // The icon is drawn over a canvas filled with the key colour, so its transparent parts read as
    // key pixels in the mono copy.
    if (picture.kind() == win32::Picture::Kind::Icon) {
        win32::Bitmap canvas(CreateCompatibleBitmap(dc, w, h));
        Check(static_cast<bool>(canvas));
        win32::SelectScope canvasHold(p.get(), canvas.get());
        Check(canvasHold.ok());
        FillColour(p.get(), RECT{0, 0, w, h}, key);
        Check(DrawIconEx(p.get(), 0, 0, picture.icon(), w, h, 0, nullptr, DI_NORMAL) != FALSE);
        // The mono conversion compares each pixel against the source context's background colour,
        // so that colour must be set to the key before the copy.
        SetBkColor(p.get(), key);
        Check(BitBlt(monoDc.get(), 0, 0, w, h, p.get(), 0, 0, SRCCOPY) != FALSE);
    } else {
        win32::SelectScope bitmapHold(p.get(), picture.bitmap());
        Check(bitmapHold.ok());
        SetBkColor(p.get(), key);
        Check(BitBlt(monoDc.get(), 0, 0, w, h, p.get(), 0, 0, SRCCOPY) != FALSE);
    }

    auto quad = [](COLORREF c) {
        std::int16_t r, g, b;
        MyButton::GetRgb(c, r, g, b);
        // RGBQUAD holds blue, green and red in that order, hence the reversal.
        return RGBQUAD{static_cast<BYTE>(b), static_cast<BYTE>(g), static_cast<BYTE>(r), 0};
    };
    // With index 0 in the highlight colour and index 1 black, keying out black leaves only the
    // non-key pixels, drawn one pixel right and down.
    const RGBQUAD highlight[2] = {quad(GetSysColor(COLOR_3DHILIGHT)), quad(RGB(0, 0, 0))};
    Check(SetDIBColorTable(monoDc.get(), 0, 2, highlight) == 2);
    Check(TransparentBlit(dc, x + 1, y + 1, w, h, monoDc.get(), 0, 0, RGB(0, 0, 0)));
    // The second pass puts the shadow colour in index 0 and keys out white at the picture's own
    // position, so the highlight shows only as a lower-right rim.
    const RGBQUAD shadow[2] = {quad(GetSysColor(COLOR_BTNSHADOW)), quad(RGB(255, 255, 255))};
    Check(SetDIBColorTable(monoDc.get(), 0, 2, shadow) == 2);
    Check(TransparentBlit(dc, x, y, w, h, monoDc.get(), 0, 0, RGB(255, 255, 255)));
}

void DrawPicture(HDC dc, const win32::Picture& picture, int x, int y, int w, int h, std::uint32_t tcolor) {
    // Icons carry their own mask; bitmaps are keyed on the picture's transparent colour instead.
    if (picture.kind() == win32::Picture::Kind::Icon) {
        Check(DrawIconEx(dc, x, y, picture.icon(), w, h, 0, nullptr, DI_NORMAL) != FALSE);
        return;
    }
    win32::MemoryDC source(dc);
    Check(static_cast<bool>(source));
    win32::SelectScope hold(source.get(), picture.bitmap());
    Check(hold.ok());
    Check(TransparentBlit(dc, x, y, w, h, source.get(), 0, 0, tcolor));
}

void DrawDisabledText(HDC dc, const ButtonLook& look, const RECT& t, UINT flags) {
    // The offset copy in the second colour is drawn first so that the main disabled colour lands
    // on top; when the two colours are equal, the copy is skipped.
    if (look.textColorDisabled2 != look.textColorDisabled) {
        const RECT emboss{t.left + 1, t.top + 1, t.right + 1, t.bottom + 1};
        DrawCaption(dc, look.text, emboss, look.textColorDisabled2, flags);
    }
    DrawCaption(dc, look.text, t, look.textColorDisabled, flags);
}

// Steps 5 to 13 of a draw with a skin.
void DrawSkinned(HDC dc, const ButtonLook& look, ButtonState s, UINT flags) {
    Check(look.skin != nullptr);
    BITMAP skinInfo{};
    Check(GetObjectA(look.skin, sizeof skinInfo, &skinInfo) != 0);
    win32::MemoryDC skin(dc);
    Check(static_cast<bool>(skin));
    win32::SelectScope skinHold(skin.get(), look.skin);
    Check(skinHold.ok());

    const int W = look.width, H = look.height;
    const int SH = skinInfo.bmHeight;
    // ButtonState values act as one-based cell numbers. For example, a 150-pixel strip gives
    // 30-pixel cells, and Pressed (4) spans L = 90 to R = 120.
    const long long cell = win32::RoundHalfEven(skinInfo.bmWidth / 5.0);
    const int index = static_cast<int>(s);
    const int L = Fit(cell * (index - 1)), R = Fit(cell * index);
    const int c = look.sizeCW, h = look.sizeCH;

    COLORREF fill = 0;
    if (look.fillWithColor) {
        // The middle colour is sampled just inside the cell's margins: with c = h = 3 and Pressed,
        // it is pixel (94, 4).
        fill = GetPixel(skin.get(), Fit(static_cast<long long>(L) + c + 1), Fit(static_cast<long long>(h) + 1));
        Check(fill != CLR_INVALID);
    }
    // The back colour covers the whole client area first, so any part the skin does not reach
    // shows it.
    FillColour(dc, RECT{0, 0, W, H}, win32::ResolveColour(look.backColor));

    // For example, W = 89, H = 25 and c = h = 3 give a middle of {3, 3, 86, 22}.
    const RECT middle{c, h, Fit(static_cast<long long>(W) - c), Fit(static_cast<long long>(H) - h)};
    if (look.fillWithColor)
        FillColour(dc, middle, fill);
    else
        TileBlit(dc, middle, RECT{Fit(static_cast<long long>(L) + c), h, Fit(static_cast<long long>(R) - c), Fit(static_cast<long long>(SH) - h)},
                 skin.get());

    // Edges and corners need both margins to be non-zero; otherwise only the background and the
    // middle are painted.
    if (h > 0 && c > 0) {
        const int Rc = Fit(static_cast<long long>(R) - c), Lc = Fit(static_cast<long long>(L) + c);
        const int Wc = Fit(static_cast<long long>(W) - c), Hh = Fit(static_cast<long long>(H) - h);
        const int SHh = Fit(static_cast<long long>(SH) - h);
        TileBlit(dc, RECT{c, 0, W, h}, RECT{Lc, 0, Rc, h}, skin.get());
        TileBlit(dc, RECT{c, Hh, W, H}, RECT{Lc, SHh, Rc, SH}, skin.get());
        // The side edges tile only the cell's rows from h to SH - h, so the corner pixels are not
        // repeated down the sides.
        TileBlit(dc, RECT{0, 0, c, H}, RECT{L, h, Lc, SHh}, skin.get());
        TileBlit(dc, RECT{Wc, h, W, Hh}, RECT{Rc, h, R, SHh}, skin.get());
        // The edges ran under the corners; give the corners' magenta pixels the
        // background to show, as a rounded skin means them to.
        const COLORREF back = win32::ResolveColour(look.backColor);
        for (const RECT& corner : {RECT{0, 0, c, h}, RECT{0, Hh, c, H}, RECT{Wc, 0, W, h}, RECT{Wc, Hh, W, H}})
            FillColour(dc, corner, back);
        Check(TransparentBlit(dc, 0, 0, c, h, skin.get(), L, 0, kMagenta));
        Check(TransparentBlit(dc, 0, Hh, c, h, skin.get(), L, SHh, kMagenta));
        Check(TransparentBlit(dc, Wc, 0, c, h, skin.get(), Rc, 0, kMagenta));
        Check(TransparentBlit(dc, Wc, Hh, c, h, skin.get(), Rc, SHh, kMagenta));
    }

    // Only the pressed look shifts the content by DisplaceText, moving it down and right by the
    // same amount.
    const int d = s == ButtonState::Pressed ? look.displaceText : 0;
    // For example, W = 89, H = 25, c = h = 3 and d = 1 give {4, 4, 87, 23}; the right side keeps 3
    // more pixels of margin than the left.
    RECT t{Fit(static_cast<long long>(c) + d), Fit(static_cast<long long>(h) + d),
           Fit(static_cast<long long>(W) - c - 3 + d), Fit(static_cast<long long>(H) - h + d)};

    if (!look.picture) {
        if (s == ButtonState::Disabled)
            DrawDisabledText(dc, look, t, flags);
        else
            DrawCaption(dc, look.text, t, look.textColorEnabled, flags);
    } else {
        const SIZE size = PictureSize(*look.picture);
        const int pw = size.cx, ph = size.cy;
        SIZE letter{};
        // The height of "I" in the selected font stands for one text line in the stacked layouts.
        Check(GetTextExtentPoint32A(dc, "I", 1, &letter) != FALSE);
        const double th = letter.cy;
        int picX = 0;
        int picY = Fit(win32::RoundHalfEven((H - ph) / 2.0) + d);
        bool withText = true;
        switch (look.picturePos) {
        case kPictureLeft:
            picX = t.left + 3;
            t.left = Fit(static_cast<long long>(t.left) + 3 + pw + t.left);
            break;
        case kPictureAbove:
            picX = static_cast<int>(win32::RoundHalfEven((W - pw) / 2.0 + d));
            // For example, H = 40, ph = 16, th = 13 and d = 0 give picY = 4; the text then starts
            // at 23 and ends at 39 (13 * 1.2 + 23, rounded).
            picY = static_cast<int>(win32::RoundHalfEven((H - ph - 3 - th) / 2.0 + d));
            t.top = picY + ph + 3;
            t.bottom = static_cast<int>(win32::RoundHalfEven(th * 1.2 + t.top));
            break;
        case kPictureBelow:
            // Below mirrors Above: the text block starts where the picture would, and the picture
            // follows 3 pixels under the text's 1.2-line box.
            t.top = static_cast<int>(win32::RoundHalfEven((H - ph - 3 - th) / 2.0 + d));
            picX = static_cast<int>(win32::RoundHalfEven((W - pw) / 2.0 + d));
            t.bottom = static_cast<int>(win32::RoundHalfEven(th * 1.2 + t.top));
            picY = t.bottom + 3;
            break;
        case kPictureRight:
            picX = Fit(static_cast<long long>(t.right) - pw - 3 + d);
            t.right = picX - 3;
            break;
        // Centre drops the text; picY keeps the vertical centring computed above.
        case kPictureCentre:
            picX = static_cast<int>(win32::RoundHalfEven((W - pw) / 2.0)) + d;
            withText = false;
            break;
        // An unlisted position leaves the picture at x = 0 with the text rectangle unchanged.
        default: break;
        }
        // In the disabled look, the embossed picture goes down before the text; in the enabled
        // look, the text goes first and the picture is drawn over it.
        if (s == ButtonState::Disabled) {
            DrawDisabledPicture(dc, *look.picture, picX, picY, pw, ph, look.pictureTColor);
            if (withText) DrawDisabledText(dc, look, t, flags);
        } else {
            if (withText) DrawCaption(dc, look.text, t, look.textColorEnabled, flags);
            DrawPicture(dc, *look.picture, picX, picY, pw, ph, look.pictureTColor);
        }
    }

    // The focus rectangle is inset DrawFocus pixels on every side and drawn only for Focused and
    // Pressed; an inset of zero or less turns it off.
    if (look.drawFocus > 0 && (s == ButtonState::Focused || s == ButtonState::Pressed)) {
        const RECT focus{look.drawFocus, look.drawFocus, W - look.drawFocus, H - look.drawFocus};
        DrawFocusRect(dc, &focus);
    }
}

// Keeps the surface's selections, colours and modes as they were before the draw.
class SavedDC {
public:
    // A failed SaveDC returns 0, in which case the destructor restores nothing.
    explicit SavedDC(HDC dc) : dc_(dc), id_(SaveDC(dc)) {}
    SavedDC(const SavedDC&) = delete;
    SavedDC& operator=(const SavedDC&) = delete;
    ~SavedDC() {
        if (id_) RestoreDC(dc_, id_);
    }

private:
    HDC dc_;
    int id_;
};

}  // namespace

// kAlignLeft and any value not listed share the last set of flags.
UINT TextFormatFlags(std::int32_t textAlign) {
    switch (textAlign) {
    case kAlignRight: return 0x8026;
    case kAlignCentre: return 0x8025;
    default: return 0x8024;
    }
}

bool DrawButtonState(HDC dc, const ButtonLook& look, ButtonState s) {
    try {
        const UINT flags = TextFormatFlags(look.textAlign);
        // It is declared before the mode and font are set, so on every exit, including a throw,
        // its restore puts back the context's previous font and background mode.
        SavedDC saved(dc);
        SetBkMode(dc, TRANSPARENT);
        if (look.font) SelectObject(dc, look.font);
        // Without a skin, the whole client area gets the back colour and the text is drawn across
        // it in foreColor, the same for every state.
        if (!look.hasSkin) {
            const RECT all{0, 0, look.width, look.height};
            FillColour(dc, all, win32::ResolveColour(look.backColor));
            DrawCaption(dc, look.text, all, look.foreColor, flags);
            return true;
        }
        DrawSkinned(dc, look, s, flags);
        return true;
    } catch (...) {
        // No error leaves a draw; the caller drops the skin.
        return false;
    }
}

}  // namespace controls
