// Renders the optimizer window once per panel, as the program shows it after
// start-up (captions translated, memory figures read), to ramdef_<panel>.png.
#include <windows.h>

#include <string>

#include "metrics/mem_status.h"
#include "optimizer/ramdef.h"
#include "optimizer/translation.h"
#include "tests/support/png_writer.h"
#include "tests/support/window_render.h"
#include "win32/do_events.h"

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::string dir = argv[1];
    SetProcessDPIAware();
    optimizer::RamDef window(nullptr);
    if (!window.hwnd()) return 1;
    optimizer::TranslateCaptions(window);
    metrics::ReadMemoryStatus(window);
    SetWindowPos(window.hwnd(), HWND_TOP, 40, 40, 0, 0, SWP_NOSIZE);
    ShowWindow(window.hwnd(), SW_SHOW);
    int failures = 0;
    for (optimizer::PanelId panel : optimizer::PanelStack) {
        window.ShowPanel(panel);
        UpdateWindow(window.hwnd());
        win32::DoEvents();
        const std::string path = dir + "/ramdef_" + std::string(optimizer::PanelName(panel)) + ".png";
        if (!testsupport::SaveClientPng(window.hwnd(), path)) ++failures;
    }
    return failures ? 1 : 0;
}
