#pragma once
// A window that holds controls and paints its own surface: the panels and the
// cache-level frame. Its children's notifications go to the optimizer window.
#include <windows.h>

#include <cstdint>

#include "gdi.h"
#include "window.h"

namespace optimizer {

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
    virtual void PaintContent(HDC dc) const;
    // A child's background: the surface behind `child`, into the child's own DC.
    void PaintBehind(HWND child, HDC dc) const;

    bool Visible() const { return (GetWindowLongA(hwnd(), GWL_STYLE) & WS_VISIBLE) != 0; }
    void SetVisible(bool visible) { ShowWindow(hwnd(), visible ? SW_SHOWNA : SW_HIDE); }
    bool Enabled() const { return IsWindowEnabled(hwnd()) != FALSE; }
    void SetEnabled(bool enabled) { EnableWindow(hwnd(), enabled); }

    void Create(HWND parent, int x, int y, int width, int height, int id);

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The brush behind check boxes, option buttons and sliders placed on this container.
    virtual COLORREF ControlBackground() const;

    ControlHost& host_;
    std::uint32_t background_;

private:
    mutable win32::Brush controlBrush_;
};

}  // namespace optimizer
