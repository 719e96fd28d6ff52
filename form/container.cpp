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
    if (r.right <= 0 || r.bottom <= 0) return nullptr;
    const bool resized = r.right != surface_.width() || r.bottom != surface_.height();
    // 32 bits whatever the screen's depth, so the copy holds exactly what was drawn.
    surface_.Resize(hwnd(), r.right, r.bottom, win32::MemoryImage::Depth::Bits32);
    if (!surface_.dc()) return nullptr;
    if (resized || surfaceStale_) {
        DrawSurface(surface_.dc());
        surfaceStale_ = false;
    }
    return surface_.dc();
}

void Container::PaintContent(HDC dc) const {
    if (!Surface()) return DrawSurface(dc);
    surface_.CopyTo(dc);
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
