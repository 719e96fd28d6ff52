#pragma once
// A window that holds controls and paints its own surface: the panels and the
// cache-level frame. Its children's notifications go to the optimizer window.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "win32/gdi.h"
#include "win32/memory_image.h"
#include "win32/window.h"

namespace form {

// Receives what the children of every container report.
class ControlHost {
public:
    virtual ~ControlHost() = default;
    virtual void OnCommand(HWND control, int code) = 0;
    virtual void OnScroll(HWND control) = 0;
    virtual bool OnDrawItem(const DRAWITEMSTRUCT& item) = 0;
};

class Container : public win32::Window {
public:
    Container(ControlHost& host, std::uint32_t background);

    // Paints the container's surface, without children, in its client coordinates.
    void PaintContent(HDC dc) const;
    // A child's background: the surface behind `child`, into the child's own DC.
    void PaintBehind(HWND child, HDC dc) const;

    bool Visible() const { return (GetWindowLongA(hwnd(), GWL_STYLE) & WS_VISIBLE) != 0; }
    void SetVisible(bool visible) { ShowWindow(hwnd(), visible ? SW_SHOWNA : SW_HIDE); }
    bool Enabled() const { return IsWindowEnabled(hwnd()) != FALSE; }
    void SetEnabled(bool enabled) { EnableWindow(hwnd(), enabled); }

    void Create(HWND parent, int x, int y, int width, int height, int id);
    // The system colours changed: the rules and brushes that use them are made again.
    void OnSysColorChange();

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The brush behind check boxes, option buttons and sliders placed on this container.
    virtual COLORREF ControlBackground() const;
    // Draws the surface in client coordinates: at every paint of the container,
    // and for a transparent child whose stored background is out of date.
    virtual void DrawSurface(HDC dc) const;
    // Something the surface shows has changed: the children's stored backgrounds
    // are drawn again at their next paint.
    void SurfaceChanged() { ++surfaceVersion_; }

    ControlHost& host_;
    std::uint32_t background_;

private:
    // The part of the surface behind one child, kept between its paints: a
    // label's caption changes every tick, its background almost never. Only
    // these parts are kept, not the whole surface, which every panel shown once
    // would hold for the program's life.
    struct Backdrop {
        HWND child = nullptr;
        POINT origin{};  // where it was drawn from, in the container's client area
        unsigned version = 0;
        win32::MemoryImage image;
    };
    // The child's backdrop, drawn again when the surface, the child's place or its size changed.
    const Backdrop* BackdropOf(HWND child) const;

    mutable win32::Brush controlBrush_;
    mutable std::vector<std::unique_ptr<Backdrop>> backdrops_;
    unsigned surfaceVersion_ = 1;
};

}  // namespace form
