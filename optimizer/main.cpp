// zel2: for now the optimizer window on its own, as a plain top-level window
// on the RAM panel, brought up and taken down in its fixed order: saved
// options and pack states, the tick, the purges, the activity log, the tray
// icon and the tweak packs run as they will inside the main window.
#include <windows.h>

#include "startup.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int show) {
    SetProcessDPIAware();  // layout is in twips, converted with the real DPI
    optimizer::Optimizer optimizer;
    optimizer.Create(nullptr);
    optimizer::RamDef& window = optimizer.window();
    if (!window.hwnd()) return 1;
    optimizer.RamDef_Load();
    window.ShowPanel(optimizer::PanelId::FrameRAM);
    ShowWindow(window.hwnd(), show);
    UpdateWindow(window.hwnd());

    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (IsDialogMessageA(window.hwnd(), &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    optimizer.RamDef_Unload();
    return 0;
}
