/*
 * Draws digits from small text bitmaps, one '#' per ink pixel, and measures how wide a run of them
 * is. ForEachInk walks each glyph's rows and columns and steps right by the glyph's width plus one
 * blank column. DrawDigits and DigitsWidth both skip characters that are not digits, so the width
 * DigitsWidth measures matches what DrawDigits draws.
 */
#include "resources/icons/pixel_font.h"

#include <array>
#include <cstring>

namespace icons {

namespace {

using Glyph = std::array<const char*, kDigitHeight>;

// '#' is ink. The one is narrower so that "100" fits a 16-pixel picture.
constexpr std::array<Glyph, 10> kDigits = {{
    {".##.", "#..#", "#..#", "#..#", "#..#", "#..#", ".##."},
    {".#.", "##.", ".#.", ".#.", ".#.", ".#.", "###"},
    {".##.", "#..#", "...#", "..#.", ".#..", "#...", "####"},
    {".##.", "#..#", "...#", ".##.", "...#", "#..#", ".##."},
    {"..#.", ".##.", "#.#.", "#.#.", "####", "..#.", "..#."},
    {"####", "#...", "###.", "...#", "...#", "#..#", ".##."},
    {".##.", "#...", "#...", "###.", "#..#", "#..#", ".##."},
    {"####", "...#", "..#.", "..#.", ".#..", ".#..", ".#.."},
    {".##.", "#..#", "#..#", ".##.", "#..#", "#..#", ".##."},
    {".##.", "#..#", "#..#", ".###", "...#", "...#", ".##."},
}};

// Any character other than 0 to 9 gives null, and every caller skips it.
const Glyph* GlyphOf(char c) { return c >= '0' && c <= '9' ? &kDigits[static_cast<size_t>(c - '0')] : nullptr; }

// The first row gives the width, because every row of a glyph has the same length.
int GlyphWidth(const Glyph& g) { return static_cast<int>(std::strlen(g[0])); }

template <class Paint>
void ForEachInk(int left, int top, std::string_view digits, Paint paint) {
    int x = left;
    for (char c : digits) {
        const Glyph* g = GlyphOf(c);
        if (!g) continue;
        // Each column loop stops at the row string's terminating zero, not at a stored width.
        for (int row = 0; row < kDigitHeight; ++row)
            for (int col = 0; (*g)[row][col]; ++col)
                if ((*g)[row][col] == '#') paint(x + col, top + row);
        x += GlyphWidth(*g) + 1;
    }
}

}  // namespace

int DigitsWidth(std::string_view digits) {
    int width = 0, count = 0;
    for (char c : digits)
        if (const Glyph* g = GlyphOf(c)) {
            width += GlyphWidth(*g);
            ++count;
        }
    // There is one gap between each pair of digits: "100" is 3 + 4 + 4 plus 2 gaps, so 13. An
    // empty run or one with no digits gives 0.
    return count ? width + count - 1 : 0;
}

void DrawDigits(PixelCanvas& canvas, int left, int top, std::string_view digits, Rgb ink, Rgb outline) {
    // The outline first, all around every ink pixel, then the ink over it.
    ForEachInk(left, top, digits, [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) canvas.Put(x + dx, y + dy, outline);
    });
    ForEachInk(left, top, digits, [&](int x, int y) { canvas.Put(x, y, ink); });
}

}  // namespace icons
