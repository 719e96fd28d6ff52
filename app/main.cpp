// zel2: one copy at a time. The splash brings up the main window, whose load
// brings up the optimizer window; the program ends when the main window goes.
#include <windows.h>
#include <commctrl.h>
#include <imm.h>

#include "app/main_window.h"
#include "app/startup.h"
#include "shell/zel_splash.h"
#include "win32/do_events.h"
#include "win32/single_instance.h"
#include "win32/thread_stack.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    SetProcessDPIAware();  // layout is in twips, converted with the real DPI
    // Nothing here takes typed text: no thread needs an input method window,
    // whose first activation would load COM and keep it for the program's life.
    ImmDisableIME(static_cast<DWORD>(-1));
    // A second copy ends at once and silently, before it makes any window.
    win32::SingleInstance instance("Korvane2.zel2");
    if (instance.AlreadyRunning()) return 0;
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    app::Optimizer optimizer;
    app::MainWindow main(optimizer);
    shell::ZelSplash splash;
    bool loaded = false;
    splash.LoadMainWindow = [&] { loaded = main.Load(); };
    splash.Create();
    if (!loaded) return 1;

    MSG msg;
    bool started = false;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (win32::FilterMessage(msg)) continue;
        if (main.hwnd() && IsDialogMessageA(main.hwnd(), &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
        if (!started && !splash.IsOpen()) {
            // Start-up, up to the splash's going, was the deepest the main
            // thread goes; a tick uses a small part of that.
            started = true;
            win32::ReleaseUnusedStack();
        }
    }
    return 0;
}
