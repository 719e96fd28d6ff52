#pragma once
// The header of a top-down, uncompressed DIB: rows from the top, as the
// program reads and writes pixels.
#include <windows.h>

namespace win32 {

inline BITMAPINFO TopDownDib(int width, int height, WORD bitsPerPixel) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = bitsPerPixel;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

}  // namespace win32
