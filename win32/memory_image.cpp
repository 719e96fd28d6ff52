#include "win32/memory_image.h"

#include <algorithm>

namespace win32 {

namespace {

HBITMAP CreateImageBitmap(HDC reference, int width, int height, MemoryImage::Depth depth) {
    // On a 32-bit screen the same pixels either way; the DIB section's memory is given back when it goes.
    const int screenBits = GetDeviceCaps(reference, BITSPIXEL) * GetDeviceCaps(reference, PLANES);
    if (depth == MemoryImage::Depth::Screen && screenBits != 32) return CreateCompatibleBitmap(reference, width, height);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    return CreateDIBSection(reference, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}

}  // namespace

MemoryImage::~MemoryImage() { Release(); }

void MemoryImage::Release() {
    // The bitmap must leave the DC before either is deleted.
    if (dc_ && original_) SelectObject(dc_->get(), original_);
    original_ = nullptr;
    bitmap_.Reset();
    dc_.reset();
    width_ = height_ = 0;
}

void MemoryImage::Resize(HWND window, int width, int height, Depth depth) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (dc_ && width == width_ && height == height_ && depth == depth_) return;
    Release();
    WindowDC reference(window);
    // A bitmap of 0 pixels cannot be made; keep one pixel that nothing reads,
    // so that the DC always holds a bitmap to draw into.
    Bitmap bitmap(CreateImageBitmap(reference.get(), std::max(width, 1), std::max(height, 1), depth));
    auto dc = std::make_unique<MemoryDC>(reference.get());
    if (!bitmap || !*dc) return;
    original_ = SelectObject(dc->get(), bitmap.get());
    dc_ = std::move(dc);
    bitmap_ = std::move(bitmap);
    width_ = width;
    height_ = height;
    depth_ = depth;
}

COLORREF MemoryImage::Pixel(int x, int y) const {
    if (!dc_ || x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
    return GetPixel(dc_->get(), x, y);
}

void MemoryImage::CopyTo(HDC target) const {
    if (dc_ && target) BitBlt(target, 0, 0, width_, height_, dc_->get(), 0, 0, SRCCOPY);
}

}  // namespace win32
