#pragma once
// A control's persistent picture: a bitmap kept selected into its own memory
// DC, drawn into at any time and copied out whole, so that an update costs no
// DC or bitmap creation and a repaint never flickers.
#include <windows.h>

#include <memory>

#include "win32/gdi.h"

namespace win32 {

class MemoryImage {
public:
    MemoryImage() = default;
    MemoryImage(const MemoryImage&) = delete;
    MemoryImage& operator=(const MemoryImage&) = delete;
    ~MemoryImage();

    // Makes the image width x height pixels (a negative size counts as 0),
    // compatible with `window` (the screen when null). An image of that size
    // is kept as it is; a new one has undefined content. When GDI refuses,
    // there is no image afterwards and dc() is null.
    void Resize(HWND window, int width, int height);
    // Frees the image; dc() is null until the next Resize.
    void Release();

    // The memory DC the image is selected into (null while there is no image).
    HDC dc() const { return dc_ ? dc_->get() : nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The colour of one pixel (CLR_INVALID outside the image).
    COLORREF Pixel(int x, int y) const;
    // Copies the whole image to `target` at (0, 0).
    void CopyTo(HDC target) const;

private:
    std::unique_ptr<MemoryDC> dc_;
    Bitmap bitmap_;
    HGDIOBJ original_ = nullptr;  // the DC's own bitmap, put back before the image goes
    int width_ = 0;
    int height_ = 0;
};

}  // namespace win32
