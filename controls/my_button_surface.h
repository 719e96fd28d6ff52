#pragma once
// The skinned button's own persistent image: every draw goes here, and a
// complete draw is then brought to the window in one copy, so nothing flickers.
#include <windows.h>

#include <memory>

#include "gdi.h"

namespace controls {

class ButtonSurface {
public:
    ButtonSurface() = default;
    ButtonSurface(const ButtonSurface&) = delete;
    ButtonSurface& operator=(const ButtonSurface&) = delete;
    ~ButtonSurface();

    // Makes the image width x height (compatible with the window), keeping it when it already is.
    void EnsureSize(HWND window, int width, int height);
    HDC dc() const { return dc_ ? dc_->get() : nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Copies the image to the window / to `target` at (0, 0).
    void Present(HWND window) const;
    void CopyTo(HDC target) const;

private:
    void Clear();
    std::unique_ptr<win32::MemoryDC> dc_;
    win32::Bitmap image_;
    HGDIOBJ original_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace controls
