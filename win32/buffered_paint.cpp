/*
 * Paints a window through a memory DC and a bitmap the size of its client area, then copies the
 * result to the screen in one BitBlt.
 */
#include "win32/buffered_paint.h"

#include "win32/gdi.h"

namespace win32 {

void PaintBuffered(HWND window, const std::function<void(HDC)>& paint) {
    PaintDC screen(window);
    RECT client{};
    GetClientRect(window, &client);
    MemoryDC buffer(screen.get());
    Bitmap bitmap(CreateCompatibleBitmap(screen.get(), client.right, client.bottom));
    // If either the DC or the bitmap cannot be made, the window is still painted, directly on the
    // screen.
    if (!buffer || !bitmap) {
        paint(screen.get());
        return;
    }
    SelectScope select(buffer.get(), bitmap.get());
    paint(buffer.get());
    BitBlt(screen.get(), 0, 0, client.right, client.bottom, buffer.get(), 0, 0, SRCCOPY);
}

}  // namespace win32
