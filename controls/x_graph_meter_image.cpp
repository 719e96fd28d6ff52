/*
 * Keeps a picture in a memory bitmap that stays selected into its own memory DC between calls.
 * Reset makes a new DC and bitmap only when none exists or the size changes, then clears the
 * picture. Pixel, ScrollBy and FillCorners all work on that DC, and they do nothing (or return
 * CLR_INVALID) until a Reset has succeeded. Release puts the DC's first bitmap back before both
 * are dropped.
 */
#include "x_graph_meter_image.h"

#include <algorithm>

namespace controls {

XGraphMeterImage::~XGraphMeterImage() { Release(); }

void XGraphMeterImage::Release() {
    // The bitmap must leave the DC before either is deleted.
    if (dc_ && original_) SelectObject(dc_->get(), original_);
    original_ = nullptr;
    bitmap_.Reset();
    dc_.reset();
    width_ = height_ = 0;
}

void XGraphMeterImage::Reset(int width, int height, COLORREF colour) {
    // Negative sizes count as zero.
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (!dc_ || width != width_ || height != height_) {
        Release();
        win32::WindowDC screen(nullptr);
        dc_ = std::make_unique<win32::MemoryDC>(screen.get());
        // A bitmap of 0 pixels cannot be made; keep one pixel that nothing reads.
        bitmap_.Reset(CreateCompatibleBitmap(screen.get(), std::max(width, 1), std::max(height, 1)));
        if (!*dc_ || !bitmap_) {
            // When either test fails, the image is left empty and dc() returns null.
            Release();
            return;
        }
        original_ = SelectObject(dc_->get(), bitmap_.get());
        width_ = width;
        height_ = height;
    }
    // On a zero size the corners (0, 0) and (-1, -1) clip to nothing, so the fill is skipped.
    FillCorners(0, 0, width_ - 1, height_ - 1, colour);
}

COLORREF XGraphMeterImage::Pixel(int x, int y) const {
    if (!dc_ || x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
    return GetPixel(dc_->get(), x, y);
}

void XGraphMeterImage::ScrollBy(int dx) {
    if (!dc_) return;
    BitBlt(dc_->get(), dx, 0, width_ + 1, height_ + 1, dc_->get(), 0, 0, SRCCOPY);
}

void XGraphMeterImage::FillCorners(int x1, int y1, int x2, int y2, COLORREF colour) {
    if (!dc_) return;
    // Right and bottom get one added because FillRect leaves those edges out: corners (2, 3) and
    // (0, 1) give {0, 1, 3, 4}.
    RECT r{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1};
    r.left = std::max<LONG>(r.left, 0);
    r.top = std::max<LONG>(r.top, 0);
    r.right = std::min<LONG>(r.right, width_);
    r.bottom = std::min<LONG>(r.bottom, height_);
    if (r.left >= r.right || r.top >= r.bottom) return;
    // The DC's own brush: no GDI object is made per fill.
    SetDCBrushColor(dc_->get(), colour);
    FillRect(dc_->get(), &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

}  // namespace controls
