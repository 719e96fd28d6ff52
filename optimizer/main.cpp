// zel2: for now the optimizer window on its own, as a plain top-level window
// on the RAM panel, with the saved options and pack states: the tick, the
// purges, the activity log, the tray icon and the tweak packs run as they will
// inside the main window.
#include <windows.h>

#include "controller.h"
#include "cpu_sampler.h"
#include "os_family.h"
#include "ramdef.h"
#include "translation.h"
#include "tweak_packs.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int show) {
    SetProcessDPIAware();  // layout is in twips, converted with the real DPI
    optimizer::RamDef window;
    window.Create(nullptr);
    if (!window.hwnd()) return 1;
    optimizer::TranslateCaptions(window);
    window.ShowPanel(optimizer::PanelId::FrameRAM);
    optimizer::Controller controller(window);
    tweaks::TweakPacks packs(window, controller.options());
    controller.Start(metrics::MakeCpuSampler(metrics::IsWinNT()));
    packs.ShowPacks();
    packs.BuildRegeditCommand();
    ShowWindow(window.hwnd(), show);
    UpdateWindow(window.hwnd());

    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (IsDialogMessageA(window.hwnd(), &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    controller.Stop();
    return 0;
}
