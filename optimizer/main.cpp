// zel2: for now the optimizer window on its own, as a plain top-level window
// showing the RAM panel with the memory figures read once at start.
#include <windows.h>

#include "mem_status.h"
#include "ramdef.h"
#include "translation.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int show) {
    SetProcessDPIAware();  // layout is in twips, converted with the real DPI
    optimizer::RamDef window;
    window.Create(nullptr);
    if (!window.hwnd()) return 1;
    optimizer::TranslateCaptions(window);
    window.ShowPanel(optimizer::PanelId::FrameRAM);
    metrics::ReadMemoryStatus(window);
    ShowWindow(window.hwnd(), show);
    UpdateWindow(window.hwnd());

    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (IsDialogMessageA(window.hwnd(), &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
