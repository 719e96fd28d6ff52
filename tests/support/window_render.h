#pragma once
// Renders a window's client area with all its visible children, bottom to
// top, into a bitmap through WM_PRINTCLIENT: what the screen shows, without
// needing the screen.
#include <windows.h>

#include <string>

#include "tests/support/png_writer.h"
#include "win32/gdi.h"

namespace testsupport {

// Each window paints into a DC of its own whose origin is its client corner,
// as on screen (the system controls clip to their client rectangle in device
// coordinates); the result is copied over what lies beneath.
inline void RenderTree(HWND window, HDC target, POINT root, RECT clip) {
    RECT wr{};
    GetWindowRect(window, &wr);
    OffsetRect(&wr, -root.x, -root.y);
    POINT client{0, 0};
    ClientToScreen(window, &client);
    RECT cr{};
    GetClientRect(window, &cr);
    OffsetRect(&cr, client.x - root.x, client.y - root.y);
    IntersectRect(&wr, &wr, &clip);

    const LONG style = GetWindowLongA(window, GWL_STYLE), ex = GetWindowLongA(window, GWL_EXSTYLE);
    {
        const int saved = SaveDC(target);
        IntersectClipRect(target, wr.left, wr.top, wr.right, wr.bottom);
        RECT edge{};
        GetWindowRect(window, &edge);
        OffsetRect(&edge, -root.x, -root.y);
        if (ex & WS_EX_CLIENTEDGE) DrawEdge(target, &edge, EDGE_SUNKEN, BF_RECT);
        else if (style & WS_BORDER) FrameRect(target, &edge, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        RestoreDC(target, saved);
    }
    const int w = cr.right - cr.left, h = cr.bottom - cr.top;
    if (w > 0 && h > 0) {
        win32::MemoryDC dc(target);
        win32::Bitmap bitmap(CreateCompatibleBitmap(target, w, h));
        win32::SelectScope select(dc.get(), bitmap.get());
        BitBlt(dc.get(), 0, 0, w, h, target, cr.left, cr.top, SRCCOPY);
        SendMessageA(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.get()), PRF_CLIENT | PRF_ERASEBKGND);
        const int saved = SaveDC(target);
        IntersectClipRect(target, wr.left, wr.top, wr.right, wr.bottom);
        BitBlt(target, cr.left, cr.top, w, h, dc.get(), 0, 0, SRCCOPY);
        RestoreDC(target, saved);
    }
    RECT inner{};
    IntersectRect(&inner, &cr, &wr);
    HWND child = GetWindow(window, GW_CHILD);
    if (child) child = GetWindow(child, GW_HWNDLAST);
    for (; child; child = GetWindow(child, GW_HWNDPREV))
        if (GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE) RenderTree(child, target, root, inner);
}

// The client area of `window` with its children, as a bitmap of the client size.
inline win32::Bitmap RenderClient(HWND window, int& width, int& height) {
    RECT r{};
    GetClientRect(window, &r);
    width = r.right;
    height = r.bottom;
    POINT root{0, 0};
    ClientToScreen(window, &root);
    win32::WindowDC screen(nullptr);
    win32::MemoryDC dc(screen.get());
    win32::Bitmap bitmap(CreateCompatibleBitmap(screen.get(), width, height));
    {
        win32::SelectScope select(dc.get(), bitmap.get());
        RenderTree(window, dc.get(), root, RECT{0, 0, width, height});
    }
    return bitmap;
}

inline bool SaveClientPng(HWND window, const std::string& path) {
    int w = 0, h = 0;
    win32::Bitmap bitmap = RenderClient(window, w, h);
    return WritePng(path, w, h, BitmapRgb(bitmap.get(), w, h));
}

}  // namespace testsupport
