// Renders the splash and the info window as the screen shows them, to
// zel_splash.png and frm_info.png in the folder given as the one argument:
// the splash alone, the info window inside a gray parent of the main window's size.
#include <windows.h>

#include <string>

#include "shell/frm_info.h"
#include "shell/zel_splash.h"
#include "tests/shell/gray_parent.h"
#include "tests/support/png_writer.h"
#include "win32/dib.h"
#include "win32/do_events.h"
#include "win32/gdi.h"
#include "win32/twips.h"

namespace {

// Copies the screen where `window`'s client area lies: title bars of child
// windows and everything else the system draws are in the picture.
bool SaveScreenPng(HWND window, const std::string& path) {
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    win32::DoEvents();
    RECT r{};
    GetClientRect(window, &r);
    POINT corner{0, 0};
    ClientToScreen(window, &corner);
    win32::WindowDC screen(nullptr);
    win32::MemoryDC dc(screen.get());
    win32::Bitmap bitmap(CreateCompatibleBitmap(screen.get(), r.right, r.bottom));
    if (!bitmap) return false;
    {
        win32::SelectScope hold(dc.get(), bitmap.get());
        if (!BitBlt(dc.get(), 0, 0, r.right, r.bottom, screen.get(), corner.x, corner.y, SRCCOPY)) return false;
    }
    return testsupport::WritePng(path, r.right, r.bottom, testsupport::BitmapRgb(bitmap.get(), r.right, r.bottom));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::string folder = argv[1];
    SetProcessDPIAware();
    int rc = 0;
    {
        shell::ZelSplash splash;
        splash.Create();
        std::string path = folder;
        path.append("/zel_splash.png");
        if (!splash.IsOpen() || !SaveScreenPng(splash.hwnd(), path)) rc = 1;
    }
    {
        shelltest::GrayParent parent;
        parent.Create(win32::ScreenDpi());
        if (!parent.hwnd()) return 1;
        shell::FrmInfo info;
        info.Load(parent.hwnd());
        std::string path = folder;
        path.append("/frm_info.png");
        if (!info.IsOpen() || !SaveScreenPng(parent.hwnd(), path)) rc = 1;
    }
    return rc;
}
