/*
 * A child window that paints its own background surface and hosts controls. Each paint goes
 * through DrawSurface into a buffer. A child drawn over the surface asks PaintBehind for the part
 * behind it; BackdropOf keeps that part per child and draws it again only when surfaceVersion_,
 * the child's size or its place has changed. Control notifications go to the ControlHost, and
 * static and button controls share one cached brush of ControlBackground.
 */
#include "form/container.h"

#include <algorithm>

#include "win32/colour.h"

namespace form {

namespace {
constexpr const char* kClassName = "KorvaneContainer";
}

Container::Container(ControlHost& host, std::uint32_t background) : host_(host), background_(background) {}

void Container::Create(HWND parent, int x, int y, int width, int height, int id) {
    RegisterClassOnce(kClassName, CS_DBLCLKS);
    // WS_EX_CONTROLPARENT lets dialog keyboard navigation step into the children, and
    // WS_CLIPCHILDREN keeps the surface from painting over them. The child id travels in the menu
    // argument.
    CreateAttached(WS_EX_CONTROLPARENT, kClassName, "", WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, x, y, width,
                   height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)));
}

void Container::DrawSurface(HDC dc) const {
    RECT r{};
    GetClientRect(hwnd(), &r);
    win32::Brush fill(CreateSolidBrush(win32::ResolveColour(background_)));
    FillRect(dc, &r, fill.get());
}

void Container::PaintContent(HDC dc) const {
    RECT r{};
    GetClientRect(hwnd(), &r);
    win32::DrawBuffered(hwnd(), dc, r.right, r.bottom, win32::MemoryImage::Depth::Bits32,
                        [this](HDC target) { DrawSurface(target); });
}

const Container::Backdrop* Container::BackdropOf(HWND child) const {
    RECT r{};
    GetClientRect(child, &r);
    // A child with an empty client area gets no backdrop, so PaintBehind draws the surface
    // directly.
    if (r.right <= 0 || r.bottom <= 0) return nullptr;
    POINT origin{0, 0};
    MapWindowPoints(child, hwnd(), &origin, 1);
    auto it = std::find_if(backdrops_.begin(), backdrops_.end(), [&](const auto& b) { return b->child == child; });
    if (it == backdrops_.end()) {
        // A window destroyed since gave its handle back: its entry is taken over.
        it = std::find_if(backdrops_.begin(), backdrops_.end(), [](const auto& b) { return !IsWindow(b->child); });
        if (it == backdrops_.end()) it = backdrops_.insert(backdrops_.end(), std::make_unique<Backdrop>());
        (*it)->child = child;
        (*it)->version = 0;
    }
    Backdrop& b = **it;
    const bool resized = r.right != b.image.width() || r.bottom != b.image.height();
    // 32 bits whatever the screen's depth, so the copy holds exactly what was drawn.
    b.image.Resize(hwnd(), r.right, r.bottom, win32::MemoryImage::Depth::Bits32);
    if (!b.image.dc()) return nullptr;
    if (resized || b.version != surfaceVersion_ || b.origin.x != origin.x || b.origin.y != origin.y) {
        POINT previous{};
        // Shifting the viewport by minus the child's offset lets the surface, drawn in container
        // coordinates, land at the child's corner: for a child at (40, 10), the container's point
        // (40, 10) appears at (0, 0).
        SetViewportOrgEx(b.image.dc(), -origin.x, -origin.y, &previous);
        DrawSurface(b.image.dc());
        SetViewportOrgEx(b.image.dc(), previous.x, previous.y, nullptr);
        b.origin = origin;
        b.version = surfaceVersion_;
    }
    return &b;
}

void Container::PaintBehind(HWND child, HDC dc) const {
    // Relative to the DC's own origin: a printed child's DC is already offset.
    if (const Backdrop* b = BackdropOf(child)) return b->image.CopyTo(dc);
    // When no backdrop could be kept, the surface is drawn straight into the child's DC, shifted
    // the same way.
    POINT origin{0, 0};
    MapWindowPoints(child, hwnd(), &origin, 1);
    POINT previous{};
    OffsetViewportOrgEx(dc, -origin.x, -origin.y, &previous);
    DrawSurface(dc);
    SetViewportOrgEx(dc, previous.x, previous.y, nullptr);
}

void Container::OnSysColorChange() {
    // Dropping the brush makes the next WM_CTLCOLOR message create it again, and the version bump
    // means each backdrop is redrawn at its next use.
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
        // A zero lParam marks a menu or accelerator command rather than a control's notification.
        if (lParam) host_.OnCommand(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
        return 0;
    case WM_HSCROLL:
        // A zero lParam comes from the window's own scroll bar rather than a control.
        if (lParam) host_.OnScroll(reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_DRAWITEM:
        return host_.OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)) ? TRUE : FALSE;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
        const COLORREF colour = ControlBackground();
        // The brush is made once and kept, so the returned handle outlives the message. SetBkColor
        // gives text cells the same colour.
        if (!controlBrush_) controlBrush_.Reset(CreateSolidBrush(colour));
        SetBkColor(reinterpret_cast<HDC>(wParam), colour);
        return reinterpret_cast<LRESULT>(controlBrush_.get());
    }
    default:
        return win32::Window::HandleMessage(message, wParam, lParam);
    }
}

}  // namespace form
