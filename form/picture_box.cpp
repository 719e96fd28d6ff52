/*
 * A child window that draws an optional picture at its top-left corner and passes every mouse move
 * to its MouseMove event. Create registers the window class, if needed, and creates the window.
 * SetPicture swaps the picture and repaints it. WM_PAINT and WM_PRINTCLIENT both go through Paint,
 * so printing into a caller's DC gives the same image as a normal repaint.
 */
#include "form/picture_box.h"

#include "win32/gdi.h"
#include "win32/window.h"

namespace form {

namespace {
constexpr const char* kClassName = "KorvanePictureBox";
}

void PictureBox::Create(HWND parent, int x, int y, int width, int height, int id, bool visible) {
    RegisterClassOnce(kClassName, CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW),
                      reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    CreateAttached(0, kClassName, name_.c_str(), WS_CHILD | WS_CLIPSIBLINGS | (visible ? WS_VISIBLE : 0), x, y,
                   width, height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)));
}

void PictureBox::SetPicture(win32::PicturePtr picture) {
    picture_ = std::move(picture);
    win32::InvalidateShown(hwnd(), true);
}

void PictureBox::Paint(HDC dc) const {
    if (!picture_) return;
    // An icon takes precedence over a bitmap, so a picture holding both shows only its icon.
    if (HICON icon = picture_->icon()) {
        DrawIconEx(dc, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL);
    } else if (HBITMAP bitmap = picture_->bitmap()) {
        BITMAP info{};
        GetObject(bitmap, sizeof info, &info);
        // The bitmap is selected into a memory DC and copied unscaled at its own width and height,
        // so a bitmap larger than the window is cut off at the window's edges.
        win32::MemoryDC source(dc);
        win32::SelectScope select(source.get(), bitmap);
        BitBlt(dc, 0, 0, info.bmWidth, info.bmHeight, source.get(), 0, 0, SRCCOPY);
    }
}

LRESULT PictureBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_MOUSEMOVE:
        MouseMove(wParam, lParam);
        // The message is fully handled here and does not reach the default procedure.
        return 0;
    case WM_PAINT: {
        win32::PaintDC paint(hwnd());
        Paint(paint.get());
        return 0;
    }
    case WM_PRINTCLIENT:
        Paint(reinterpret_cast<HDC>(wParam));
        return 0;
    default:
        return win32::Window::HandleMessage(message, wParam, lParam);
    }
}

}  // namespace form
