#include "form/container.h"

#include "win32/colour.h"

namespace form {

namespace {
constexpr const char* kClassName = "KorvaneContainer";
}

Container::Container(ControlHost& host, std::uint32_t background) : host_(host), background_(background) {}

void Container::Create(HWND parent, int x, int y, int width, int height, int id) {
    RegisterClassOnce(kClassName, CS_DBLCLKS);
    CreateAttached(WS_EX_CONTROLPARENT, kClassName, "", WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, x, y, width,
                   height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)));
}

void Container::DrawSurface(HDC dc) const {
    RECT r{};
    GetClientRect(hwnd(), &r);
    win32::Brush fill(CreateSolidBrush(win32::ResolveColour(background_)));
    FillRect(dc, &r, fill.get());
}

HDC Container::Surface() const {
    RECT r{};
    GetClientRect(hwnd(), &r);
    const SIZE size{r.right - r.left, r.bottom - r.top};
    if (!surfaceDC_ || size.cx <= 0 || size.cy <= 0) return nullptr;
    const bool resized = size.cx != surfaceSize_.cx || size.cy != surfaceSize_.cy;
    if (surface_ && !resized && !surfaceStale_) return surfaceDC_.get();
    if (!surface_ || resized) {
        // 32 bits whatever the screen's depth, so the copy holds exactly what was drawn.
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        win32::Bitmap bitmap(CreateDIBSection(surfaceDC_.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        if (!bitmap) return nullptr;
        SelectObject(surfaceDC_.get(), bitmap.get());
        surface_ = std::move(bitmap);  // the previous one is no longer selected
        surfaceSize_ = size;
    }
    DrawSurface(surfaceDC_.get());
    surfaceStale_ = false;
    return surfaceDC_.get();
}

void Container::PaintContent(HDC dc) const {
    HDC surface = Surface();
    if (!surface) return DrawSurface(dc);
    BitBlt(dc, 0, 0, surfaceSize_.cx, surfaceSize_.cy, surface, 0, 0, SRCCOPY);
}

void Container::PaintBehind(HWND child, HDC dc) const {
    POINT origin{0, 0};
    MapWindowPoints(child, hwnd(), &origin, 1);
    // Relative to the DC's own origin: a printed child's DC is already offset.
    if (HDC surface = Surface()) {
        RECT r{};
        GetClientRect(child, &r);
        BitBlt(dc, 0, 0, r.right, r.bottom, surface, origin.x, origin.y, SRCCOPY);
        return;
    }
    POINT previous{};
    OffsetViewportOrgEx(dc, -origin.x, -origin.y, &previous);
    DrawSurface(dc);
    SetViewportOrgEx(dc, previous.x, previous.y, nullptr);
}

void Container::OnSysColorChange() {
    controlBrush_.Reset();
    SurfaceChanged();
    RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

COLORREF Container::ControlBackground() const { return win32::ResolveColour(background_); }

LRESULT Container::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        return 1;  // WM_PAINT covers everything
    case WM_PAINT: {
        win32::PaintDC paint(hwnd());
        PaintContent(paint.get());
        return 0;
    }
    case WM_PRINTCLIENT:
        PaintContent(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_SYSCOLORCHANGE:
        OnSysColorChange();
        return 0;
    case WM_COMMAND:
        if (lParam) host_.OnCommand(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
        return 0;
    case WM_HSCROLL:
        if (lParam) host_.OnScroll(reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_DRAWITEM:
        return host_.OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)) ? TRUE : FALSE;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
        const COLORREF colour = ControlBackground();
        if (!controlBrush_) controlBrush_.Reset(CreateSolidBrush(colour));
        SetBkColor(reinterpret_cast<HDC>(wParam), colour);
        return reinterpret_cast<LRESULT>(controlBrush_.get());
    }
    default:
        return win32::Window::HandleMessage(message, wParam, lParam);
    }
}

}  // namespace form
