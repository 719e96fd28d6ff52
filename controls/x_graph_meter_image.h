#pragma once
// The graph meter's persistent picture: a memory bitmap kept selected into its
// own memory DC, so that an update costs no DC or bitmap creation.
#include <windows.h>

#include <cstdint>
#include <memory>

#include "gdi.h"

namespace controls {

class XGraphMeterImage {
public:
    XGraphMeterImage() = default;
    XGraphMeterImage(const XGraphMeterImage&) = delete;
    XGraphMeterImage& operator=(const XGraphMeterImage&) = delete;
    ~XGraphMeterImage();

    // Makes the image width x height pixels (a new bitmap when the size changes)
    // and clears it to `colour`.
    void Reset(int width, int height, COLORREF colour);

    int width() const { return width_; }
    int height() const { return height_; }
    // The memory DC the image is selected into (null before the first Reset).
    HDC dc() const { return dc_ ? dc_->get() : nullptr; }
    // The colour of one pixel (CLR_INVALID outside the image).
    COLORREF Pixel(int x, int y) const;

    // Copies the image's (width + 1) x (height + 1) block from (0, 0) to (dx, 0).
    void ScrollBy(int dx);
    // Fills the rectangle with corners (x1, y1) and (x2, y2), corner pixels
    // included, clipped to the image.
    void FillCorners(int x1, int y1, int x2, int y2, COLORREF colour);

private:
    void Release();

    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<win32::MemoryDC> dc_;
    win32::Bitmap bitmap_;
    HGDIOBJ original_ = nullptr;  // the DC's own bitmap, put back before the image goes
};

}  // namespace controls
