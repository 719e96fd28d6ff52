// The default skin "MyButtonDefSkin" and the hand cursor, drawn by code at
// start so that their every pixel is readable here and anyone can change them.
#include <array>
#include <cstring>
#include <string_view>
#include <vector>

#include "controls/my_button.h"
#include "win32/dib.h"
#include "win32/gdi.h"

namespace controls {

namespace {

struct Rgb {
    int r, g, b;
};

constexpr int kCellWidth = 30;
constexpr int kSkinWidth = 5 * kCellWidth;
constexpr int kSkinHeight = 21;

constexpr Rgb kOutline{0, 60, 116};
constexpr Rgb kOutlineDisabled{201, 199, 186};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBeige{214, 208, 197};

// A colour per row, linear between anchor rows.
struct Anchor {
    int row;
    Rgb colour;
};

Rgb Mix(Rgb a, Rgb b, double t) {
    auto channel = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

Rgb AlongRows(const std::vector<Anchor>& anchors, int row) {
    if (row <= anchors.front().row) return anchors.front().colour;
    for (size_t i = 1; i < anchors.size(); ++i) {
        if (row <= anchors[i].row) {
            const Anchor& a = anchors[i - 1];
            const Anchor& b = anchors[i];
            return Mix(a.colour, b.colour, static_cast<double>(row - a.row) / (b.row - a.row));
        }
    }
    return anchors.back().colour;
}

// The face of the normal, focused and hover cells: white under the top
// outline, a light gradient through the middle (250, 250, 249 at row 4),
// beige above the bottom outline.
const std::vector<Anchor> kFace = {{1, kWhite},
                                   {2, {253, 253, 252}},
                                   {3, {252, 252, 251}},
                                   {4, {250, 250, 249}},
                                   {17, {236, 235, 230}},
                                   {18, {226, 222, 213}},
                                   {19, kBeige}};
// The pressed cell: darker at the top, flat grey, light at the bottom.
const std::vector<Anchor> kPressedFace = {{1, {209, 204, 193}}, {2, {220, 218, 209}}, {3, {230, 230, 223}},
                                          {4, {230, 230, 223}}, {5, {226, 225, 218}}, {17, {226, 225, 218}},
                                          {18, {236, 235, 231}}, {19, {242, 241, 238}}};

// The inner band of 2 pixels inside the outline: top rows, sides, bottom rows.
struct Band {
    Rgb top1, top2, side, bottom1, bottom2;
};
constexpr Band kFocusBand{{206, 231, 255}, {188, 212, 246}, {139, 175, 229}, {137, 173, 228}, {105, 130, 238}};
constexpr Band kHoverBand{{255, 240, 207}, {253, 216, 137}, {252, 202, 105}, {248, 179, 48}, {229, 151, 0}};

class Canvas {
public:
    Canvas() : pixels_(static_cast<size_t>(kSkinWidth) * kSkinHeight) {}
    void Set(int x, int y, Rgb c) { pixels_[static_cast<size_t>(y) * kSkinWidth + x] = c; }
    Rgb Get(int x, int y) const { return pixels_[static_cast<size_t>(y) * kSkinWidth + x]; }
    const std::vector<Rgb>& pixels() const { return pixels_; }

private:
    std::vector<Rgb> pixels_;
};

// One cell: face rows, an optional band, the outline with rounded corners.
void DrawCell(Canvas& canvas, int cell, const std::vector<Anchor>* face, Rgb flat, const Band* band, Rgb outline) {
    const int L = cell * kCellWidth, last = kCellWidth - 1, bottom = kSkinHeight - 1;
    for (int y = 1; y < bottom; ++y)
        for (int x = 1; x < last; ++x) canvas.Set(L + x, y, face ? AlongRows(*face, y) : flat);
    if (band) {
        for (int x = 1; x < last; ++x) {
            canvas.Set(L + x, 1, band->top1);
            canvas.Set(L + x, 2, band->top2);
            canvas.Set(L + x, bottom - 2, band->bottom1);
            canvas.Set(L + x, bottom - 1, band->bottom2);
        }
        for (int y = 3; y < bottom - 2; ++y)
            for (int x : {1, 2, last - 2, last - 1}) canvas.Set(L + x, y, band->side);
    }
    for (int x = 0; x <= last; ++x) {
        canvas.Set(L + x, 0, outline);
        canvas.Set(L + x, bottom, outline);
    }
    for (int y = 0; y <= bottom; ++y) {
        canvas.Set(L, y, outline);
        canvas.Set(L + last, y, outline);
    }
    // Rounded corners: the corner pixel fades to the window's face, the one
    // inside it is half outline, half face.
    constexpr Rgb kWindowFace{236, 233, 216};
    for (auto [cx, cy, ix, iy] : {std::array{0, 0, 1, 1}, std::array{last, 0, last - 1, 1},
                                  std::array{0, bottom, 1, bottom - 1}, std::array{last, bottom, last - 1, bottom - 1}}) {
        canvas.Set(L + cx, cy, Mix(outline, kWindowFace, 0.6));
        canvas.Set(L + ix, iy, Mix(canvas.Get(L + ix, iy), outline, 0.5));
    }
}

// The skin as a 24-bit DIB section.
HBITMAP CreateSkinBitmap(const Canvas& canvas) {
    BITMAPINFO info = win32::TopDownDib(kSkinWidth, kSkinHeight, 24);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap || !bits) return bitmap;
    const int stride = (kSkinWidth * 3 + 3) & ~3;
    auto* rows = static_cast<unsigned char*>(bits);
    for (int y = 0; y < kSkinHeight; ++y) {
        for (int x = 0; x < kSkinWidth; ++x) {
            const Rgb c = canvas.Get(x, y);
            unsigned char* p = rows + static_cast<size_t>(y) * stride + x * 3;
            p[0] = static_cast<unsigned char>(c.b);
            p[1] = static_cast<unsigned char>(c.g);
            p[2] = static_cast<unsigned char>(c.r);
        }
    }
    GdiFlush();
    return bitmap;
}

// The hand: "X" black, "o" white, anything else transparent. The fingertip
// is at (13, 5), the cursor's hot spot.
constexpr std::string_view kHandArt[] = {
    "",
    "",
    "",
    "",
    "            XX",
    "           XooX",
    "           XooX",
    "           XooX",
    "           XooX",
    "           XooXXX",
    "           XooXooXXX",
    "           XooXooXooXX",
    "       XXX XooXooXooXoX",
    "       XooXXoooooooXooX",
    "       XoooXoooooooooooX",
    "        XooXoooooooooooX",
    "         XoXoooooooooooX",
    "         XooooooooooooX",
    "          XoooooooooooX",
    "          XooooooooooX",
    "           XoooooooooX",
    "           XoooooooooX",
    "            XooooooooX",
    "            XooooooooX",
    "            XXXXXXXXXX",
};

}  // namespace

win32::PicturePtr DefaultSkinPicture() {
    static const win32::PicturePtr skin = [] {
        Canvas canvas;
        DrawCell(canvas, 0, &kFace, {}, nullptr, kOutline);
        DrawCell(canvas, 1, &kFace, {}, &kFocusBand, kOutline);
        DrawCell(canvas, 2, &kFace, {}, &kHoverBand, kOutline);
        DrawCell(canvas, 3, &kPressedFace, {}, nullptr, kOutline);
        DrawCell(canvas, 4, nullptr, {245, 244, 234}, nullptr, kOutlineDisabled);
        return win32::Picture::FromBitmap(CreateSkinBitmap(canvas));
    }();
    return skin;
}

win32::PicturePtr HandCursorPicture() {
    static const win32::PicturePtr cursor = [] {
        constexpr int kSize = 32, kRowBytes = kSize / 8;
        std::array<unsigned char, kSize * kRowBytes> andMask, xorMask;
        andMask.fill(0xFF);
        xorMask.fill(0x00);
        for (int y = 0; y < static_cast<int>(std::size(kHandArt)); ++y) {
            for (int x = 0; x < static_cast<int>(kHandArt[y].size()) && x < kSize; ++x) {
                const char c = kHandArt[y][x];
                if (c != 'X' && c != 'o') continue;
                const unsigned char bit = static_cast<unsigned char>(0x80 >> (x % 8));
                andMask[y * kRowBytes + x / 8] &= static_cast<unsigned char>(~bit);
                if (c == 'o') xorMask[y * kRowBytes + x / 8] |= bit;
            }
        }
        HCURSOR handle =
            CreateCursor(GetModuleHandleA(nullptr), 13, 5, kSize, kSize, andMask.data(), xorMask.data());
        return win32::Picture::FromIcon(handle);
    }();
    return cursor;
}

}  // namespace controls
