// Renders the saved notice as the program shows it, inside a gray parent of
// the main window's client size, to save_ok.png in the folder given as the one argument.
#include <windows.h>

#include <string>

#include "shell/save_ok.h"
#include "tests/shell/gray_parent.h"
#include "tests/support/window_render.h"
#include "win32/do_events.h"
#include "win32/twips.h"

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    std::string path = argv[1];
    path.append("/save_ok.png");
    SetProcessDPIAware();
    shelltest::GrayParent parent;
    parent.Create(win32::ScreenDpi());
    if (!parent.hwnd()) return 1;
    shell::SaveOk notice;
    notice.Load(parent.hwnd());
    if (!notice.IsOpen()) return 1;
    UpdateWindow(parent.hwnd());
    win32::DoEvents();
    return testsupport::SaveClientPng(parent.hwnd(), path) ? 0 : 1;
}
