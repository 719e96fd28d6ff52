#pragma once
// Renders a window's client area with all its visible children, bottom to
// top, into a bitmap through WM_PRINTCLIENT: what the screen shows, without
// needing the screen.
#include <windows.h>

#include <string>

#include "gdi.h"
#include "png_writer.h"

namespace optimizer::testing {

inline void RenderTree(HWND window, HDC dc, POINT root) {
    RECT wr{};
    GetWindowRect(window, &wr);
    OffsetRect(&wr, -root.x, -root.y);
    POINT client{0, 0};
    ClientToScreen(window, &client);
    RECT cr{};
    GetClientRect(window, &cr);
    OffsetRect(&cr, client.x - root.x, client.y - root.y);

    const int saved = SaveDC(dc);
    IntersectClipRect(dc, wr.left, wr.top, wr.right, wr.bottom);
    const LONG style = GetWindowLongA(window, GWL_STYLE), ex = GetWindowLongA(window, GWL_EXSTYLE);
    if (ex & WS_EX_CLIENTEDGE) DrawEdge(dc, &wr, EDGE_SUNKEN, BF_RECT);
    else if (style & WS_BORDER) FrameRect(dc, &wr, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    IntersectClipRect(dc, cr.left, cr.top, cr.right, cr.bottom);
    SetViewportOrgEx(dc, cr.left, cr.top, nullptr);
    SendMessageA(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    HWND child = GetWindow(window, GW_CHILD);
    if (child) child = GetWindow(child, GW_HWNDLAST);
    for (; child; child = GetWindow(child, GW_HWNDPREV))
        if (GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE) RenderTree(child, dc, root);
    RestoreDC(dc, saved);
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
        RenderTree(window, dc.get(), root);
    }
    return bitmap;
}

inline bool SaveClientPng(HWND window, const std::string& path) {
    int w = 0, h = 0;
    win32::Bitmap bitmap = RenderClient(window, w, h);
    return testsupport::WritePng(path, w, h, testsupport::BitmapRgb(bitmap.get(), w, h));
}

}  // namespace optimizer::testing
