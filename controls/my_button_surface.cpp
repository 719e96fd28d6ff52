#include "my_button_surface.h"

namespace controls {

ButtonSurface::~ButtonSurface() { Clear(); }

void ButtonSurface::Clear() {
    if (dc_) SelectObject(dc_->get(), original_);  // the image leaves the DC before either is deleted
    dc_.reset();
    image_.Reset();
    original_ = nullptr;
    width_ = height_ = 0;
}

void ButtonSurface::EnsureSize(HWND window, int width, int height) {
    if (dc_ && width == width_ && height == height_) return;
    Clear();
    win32::WindowDC screen(window);
    // A 1 x 1 image at least, so that the DC always holds a bitmap to draw into.
    win32::Bitmap image(CreateCompatibleBitmap(screen.get(), width > 0 ? width : 1, height > 0 ? height : 1));
    auto dc = std::make_unique<win32::MemoryDC>(screen.get());
    if (!*dc || !image) return;
    original_ = SelectObject(dc->get(), image.get());
    dc_ = std::move(dc);
    image_ = std::move(image);
    width_ = width;
    height_ = height;
}

void ButtonSurface::Present(HWND window) const {
    if (!dc_) return;
    win32::WindowDC target(window);
    CopyTo(target.get());
}

void ButtonSurface::CopyTo(HDC target) const {
    if (dc_ && target) BitBlt(target, 0, 0, width_, height_, dc_->get(), 0, 0, SRCCOPY);
}

}  // namespace controls
