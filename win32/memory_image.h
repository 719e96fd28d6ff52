#pragma once
// An off-screen picture: a bitmap kept selected into its own memory DC, drawn
// into at any time and copied out whole, so that a repaint never flickers.
// Every off-screen drawing goes through it: a picture made for one paint, the
// picture a control keeps as its memory, and a surface kept between paints so
// that an update costs no DC or bitmap creation.
#include <windows.h>

#include <memory>

#include "win32/gdi.h"

namespace win32 {

class MemoryImage {
public:
    // How the image keeps its pixels: as the screen does, or in 32 bits
    // whatever the screen's depth, so that it holds exactly what was drawn.
    // Either way, on a 32-bit screen the pixels are a DIB section's, pages
    // mapped for the image and unmapped with it: a screen bitmap's pixels come
    // from the graphics system's heap, which under Wine keeps the freed pages
    // resident, so the paints' passing images would leave the heap grown.
    enum class Depth { Screen, Bits32 };

    MemoryImage() = default;
    MemoryImage(const MemoryImage&) = delete;
    MemoryImage& operator=(const MemoryImage&) = delete;
    ~MemoryImage();

    // Makes the image width x height pixels (a negative size counts as 0),
    // compatible with `window` (the screen when null). An image of that size
    // and depth is kept as it is; a new one has undefined content. When GDI
    // refuses, there is no image afterwards and dc() is null.
    void Resize(HWND window, int width, int height, Depth depth = Depth::Screen);
    // Frees the image; dc() is null until the next Resize.
    void Release();

    // The memory DC the image is selected into (null while there is no image).
    HDC dc() const { return dc_ ? dc_->get() : nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The colour of one pixel (CLR_INVALID outside the image).
    COLORREF Pixel(int x, int y) const;
    // Copies the whole image to `target` at (0, 0); nothing while there is no image.
    void CopyTo(HDC target) const;

private:
    std::unique_ptr<MemoryDC> dc_;
    Bitmap bitmap_;
    HGDIOBJ original_ = nullptr;  // the DC's own bitmap, put back before the image goes
    int width_ = 0;
    int height_ = 0;
    Depth depth_ = Depth::Screen;
};

// Draws `width` x `height` pixels into `target` through an image made for this
// draw and given back after it, copied in one go so that nothing flickers;
// `paint` draws into the DC it is given, which is `target` itself when GDI
// refuses the image.
template <class Paint>
void DrawBuffered(HWND window, HDC target, int width, int height, MemoryImage::Depth depth, Paint&& paint) {
    MemoryImage buffer;
    buffer.Resize(window, width, height, depth);
    paint(buffer.dc() ? buffer.dc() : target);
    buffer.CopyTo(target);
}

// Paints `window` for WM_PAINT through an image made for this paint: `paint`
// draws the whole client area into the DC it is given, which is the screen's
// own when GDI refuses the image.
template <class Paint>
void PaintBuffered(HWND window, Paint&& paint) {
    PaintDC screen(window);
    RECT client{};
    GetClientRect(window, &client);
    DrawBuffered(window, screen.get(), client.right, client.bottom, MemoryImage::Depth::Screen, paint);
}

}  // namespace win32
