// zel2: one copy at a time. The splash brings up the main window, whose load
// brings up the optimizer window; the program ends when the main window goes.
#include <windows.h>
#include <commctrl.h>

#include "mdi_form1.h"
#include "single_instance.h"
#include "startup.h"
#include "zel_splash.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    SetProcessDPIAware();  // layout is in twips, converted with the real DPI
    // A second copy ends at once and silently, before it makes any window.
    win32::SingleInstance instance("Korvane2.zel2");
    if (instance.AlreadyRunning()) return 0;
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    optimizer::Optimizer optimizer;
    shell::MDIForm1 main(optimizer);
    shell::ZelSplash splash;
    bool loaded = false;
    splash.LoadMainWindow = [&] { loaded = main.Load(); };
    splash.Create();
    if (!loaded) return 1;

    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (main.hwnd() && IsDialogMessageA(main.hwnd(), &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
