#pragma once
// What a window shows in its client area, read back pixel by pixel: the
// window paints itself through WM_PRINTCLIENT into a 32-bit DIB section.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "win32/dib.h"
#include "win32/gdi.h"

namespace testsupport {

class ClientPixels {
public:
    explicit ClientPixels(HWND window) {
        RECT r{};
        GetClientRect(window, &r);
        width_ = r.right;
        height_ = r.bottom;
        BITMAPINFO bi = win32::TopDownDib(width_, height_, 32);
        void* bits = nullptr;
        win32::MemoryDC dc;
        win32::Bitmap bitmap(CreateDIBSection(dc.get(), &bi, DIB_RGB_COLORS, &bits, nullptr, 0));
        if (!bitmap) return;
        win32::SelectScope hold(dc.get(), bitmap.get());
        SendMessageA(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.get()), PRF_CLIENT);
        GdiFlush();
        const auto* p = static_cast<const std::uint32_t*>(bits);
        pixels_.reserve(static_cast<size_t>(width_) * height_);
        for (size_t i = 0, n = static_cast<size_t>(width_) * height_; i < n; ++i)
            pixels_.push_back(RGB((p[i] >> 16) & 0xFF, (p[i] >> 8) & 0xFF, p[i] & 0xFF));
    }

    int width() const { return width_; }
    int height() const { return height_; }
    // As RGB(r, g, b) gives it.
    COLORREF At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const std::vector<COLORREF>& pixels() const { return pixels_; }

    // How many columns of row `y`, from the left, have colour `c`.
    int RunFromLeft(int y, COLORREF c) const {
        int n = 0;
        while (n < width_ && At(n, y) == c) ++n;
        return n;
    }
    // How many rows of column `x`, from the bottom, have colour `c`.
    int RunFromBottom(int x, COLORREF c) const {
        int n = 0;
        while (n < height_ && At(x, height_ - 1 - n) == c) ++n;
        return n;
    }
    // Bounding box of the pixels of one colour; empty when there is none.
    RECT BoxOf(COLORREF colour) const {
        RECT box{width_, height_, -1, -1};
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (At(x, y) == colour) {
                    box.left = std::min<LONG>(box.left, x);
                    box.top = std::min<LONG>(box.top, y);
                    box.right = std::max<LONG>(box.right, x + 1);
                    box.bottom = std::max<LONG>(box.bottom, y + 1);
                }
        return box.right < 0 ? RECT{} : box;
    }
    bool Has(COLORREF colour) const { return BoxOf(colour).right > 0; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<COLORREF> pixels_;
};

}  // namespace testsupport
