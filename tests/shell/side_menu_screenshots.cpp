// Renders the program's side menu in its strip of the main window, the pointer
// on "Cache Boost", to side_menu.png in the folder given as the one argument.
#include <windows.h>

#include <string>

#include "tests/shell/side_menu_fixture.h"
#include "tests/support/window_render.h"

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    SetProcessDPIAware();
    const std::string folder = argv[1];
    sidemenutest::MenuUnderTest shown(true, win32::TwipsToPixels(600, win32::ScreenDpi()));
    shown.MoveTo(sidemenutest::Centre(shown.menu.ItemRect(0, 2)));
    const bool ok = testsupport::SaveClientPng(shown.host.hwnd(), folder + "/side_menu.png");
    return ok ? 0 : 1;
}
