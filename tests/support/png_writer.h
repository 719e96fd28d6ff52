/*
 * Builds a PNG file in memory from top-down RGB pixels and writes it to disk. WritePng puts a
 * filter byte before each row and wraps the rows in a zlib stream made only of stored deflate
 * blocks, ending with an Adler-32 sum. It then frames that stream in IHDR, IDAT and IEND chunks,
 * and Chunk seals each chunk with a CRC from Crc. BitmapRgb reads a 32-bit top-down copy of a
 * bitmap and reorders each pixel's blue, green and red bytes to RGB. DrawPng paints on a white DIB
 * section, deselects it, and passes it through BitmapRgb to WritePng.
 */
#pragma once
// Writes a GDI bitmap or a region of a DC to a PNG file (stored deflate
// blocks: no compression library needed; the files are small anyway).
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "win32/dib.h"
#include "win32/gdi.h"

namespace testsupport {

namespace png_detail {

// Reflected CRC-32 as PNG uses it. The 256-entry table is built on the first call only, and crc is
// the running register, so calls can be chained; Chunk inverts the final value itself.
inline std::uint32_t Crc(const unsigned char* data, size_t n, std::uint32_t crc = 0xFFFFFFFFu) {
    static std::uint32_t table[256];
    static bool ready = false;
    if (!ready) {
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[i] = c;
        }
        ready = true;
    }
    for (size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

// Big-endian, as PNG and zlib store integers: 0x12345678 goes out as the bytes 12 34 56 78.
inline void PutBE(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<unsigned char>(v >> s));
}

// Writes length, type, data and CRC. The CRC covers the type and data but not the length, hence
// the separate body vector; type must point to at least four chars.
inline void Chunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data) {
    PutBE(out, static_cast<std::uint32_t>(data.size()));
    std::vector<unsigned char> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    PutBE(out, Crc(body.data(), body.size()) ^ 0xFFFFFFFFu);
}

}  // namespace png_detail

// rgb: width*height pixels, 3 bytes each (red, green, blue), top row first.
inline bool WritePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgb) {
    using namespace png_detail;
    std::vector<unsigned char> raw;
    // Each row is one filter byte plus three bytes per pixel, so width 2 gives 7 bytes a row.
    raw.reserve(static_cast<size_t>(height) * (width * 3 + 1));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        raw.insert(raw.end(), rgb.begin() + static_cast<size_t>(y) * width * 3,
                   rgb.begin() + static_cast<size_t>(y + 1) * width * 3);
    }
    // Two-byte zlib stream header; everything after it is stored, uncompressed blocks.
    std::vector<unsigned char> z = {0x78, 0x01};
    // Adler-32 of the uncompressed rows, which the zlib stream carries after its blocks with the b
    // sum in the high half.
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    // A stored block holds at most 65535 bytes, so 70000 bytes of rows become blocks of 65535 and
    // 4465, with only the second flagged last. The pos == 0 test makes empty rows still emit one
    // empty final block.
    for (size_t pos = 0; pos < raw.size() || pos == 0;) {
        const size_t n = std::min<size_t>(65535, raw.size() - pos);
        const bool last = pos + n >= raw.size();
        z.push_back(last ? 1 : 0);
        // LEN and then its complement NLEN, both little-endian, form the stored block header.
        z.push_back(n & 0xFF);
        z.push_back(n >> 8);
        z.push_back(~n & 0xFF);
        z.push_back((~n >> 8) & 0xFF);
        z.insert(z.end(), raw.begin() + pos, raw.begin() + pos + n);
        pos += n;
        if (last) break;
    }
    PutBE(z, (b << 16) | a);

    std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> header;
    PutBE(header, static_cast<std::uint32_t>(width));
    PutBE(header, static_cast<std::uint32_t>(height));
    // Bit depth 8 and colour type 2, then the default compression, filter and interlace methods.
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", {});

    // The file is opened only after the whole image is built. The result is false if the file
    // cannot be opened, fully written or closed.
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    return std::fclose(f) == 0 && ok;
}

// Pixels of a bitmap (not selected into any DC) as top-down RGB.
inline std::vector<unsigned char> BitmapRgb(HBITMAP bitmap, int width, int height) {
    // At 32 bits per pixel every row is already four-byte aligned, so the buffer is exactly
    // width*height*4 with no padding.
    BITMAPINFO bi = win32::TopDownDib(width, height, 32);
    std::vector<unsigned char> bgra(static_cast<size_t>(width) * height * 4);
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, bitmap, 0, height, bgra.data(), &bi, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
    // Each BGRA pixel becomes RGB by taking source bytes 2, 1 and 0; the fourth byte is dropped.
    for (size_t i = 0, n = static_cast<size_t>(width) * height; i < n; ++i) {
        rgb[i * 3] = bgra[i * 4 + 2];
        rgb[i * 3 + 1] = bgra[i * 4 + 1];
        rgb[i * 3 + 2] = bgra[i * 4];
    }
    return rgb;
}

// Draws with `draw` on a white width x height canvas (the default GUI font
// selected, text drawn without a background) and writes it to `path`.
inline bool DrawPng(const std::string& path, int width, int height, const std::function<void(HDC)>& draw) {
    win32::WindowDC screen(nullptr);
    win32::MemoryDC dc(screen.get());
    BITMAPINFO bi = win32::TopDownDib(width, height, 32);
    void* bits = nullptr;
    win32::Bitmap canvas(CreateDIBSection(dc.get(), &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
    // Without a DIB section nothing is drawn or written, and the result is false.
    if (!canvas) return false;
    {
        // The scope restores the DC's bitmap and font before BitmapRgb runs, because BitmapRgb
        // needs a bitmap that is not selected into any DC.
        win32::SelectScope select(dc.get(), canvas.get());
        win32::SelectScope font(dc.get(), GetStockObject(DEFAULT_GUI_FONT));
        const RECT all{0, 0, width, height};
        FillRect(dc.get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        // Transparent mode keeps the white fill around the glyphs of any text that draw puts down.
        SetBkMode(dc.get(), TRANSPARENT);
        draw(dc.get());
    }
    return WritePng(path, width, height, BitmapRgb(canvas.get(), width, height));
}

}  // namespace testsupport
