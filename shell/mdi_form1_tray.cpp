// The way back from the tray: the icon's notifications, its menu, the exit
// entry, and the icon added again when the taskbar returns.
#include "shell/mdi_form1.h"

namespace shell {

namespace {

constexpr UINT kDoubleClick = WM_LBUTTONDBLCLK, kRightUp = WM_RBUTTONUP;

}  // namespace

UINT SystemTrayMenu::Track(HMENU menu, HWND owner) {
    POINT at{};
    GetCursorPos(&at);
    return static_cast<UINT>(
        TrackPopupMenu(menu, TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY, at.x, at.y, 0, owner, nullptr));
}

SystemTrayMenu& SystemTrayMenu::Instance() {
    static SystemTrayMenu menu;
    return menu;
}

void MDIForm1::ShowWithPanel(optimizer::PanelId panel) {
    ShowNormal();
    ShowPanel(panel);
}

// Everything the icon reports comes here; only a double-click and a released
// right button act. A notification that comes while one is being handled (the
// menu, the exit question or a purge chosen from the menu is open) is ignored.
void MDIForm1::pic1_MouseMove(UINT mouseMessage) {
    if (trayBusy_) return;
    trayBusy_ = true;
    if (mouseMessage == kDoubleClick) {
        ShowWithPanel(optimizer::PanelId::FrameRAM);
    } else if (mouseMessage == kRightUp) {
        // The program in front first, or the menu would not close on a click
        // elsewhere. Only a top-level window takes the foreground: this one,
        // not the optimizer window inside it, shown or hidden in the tray.
        SetForegroundWindow(hwnd());
        const UINT chosen = seams_.trayMenu->Track(pane_.TrayMenu(), pane_.Window());
        // A message of its own, so that the switch to this program completes
        // and the next right click opens the menu again.
        PostMessageA(hwnd(), WM_NULL, 0, 0);
        // The chosen entry's handler runs while this notification is still
        // being handled, through the optimizer window's own command routing.
        if (chosen) SendMessageA(pane_.Window(), WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
    }
    trayBusy_ = false;
}

void MDIForm1::mnuExit_Click() {
    if (seams_.messages->Show(hwnd(), "You want to exit from Korvane?", win32::kAppTitle, MB_YESNO) != IDYES) return;
    // The optimizer window first (its shut-down takes the tray icon away), then the main window.
    pane_.Unload();
    Unload();
}

void MDIForm1::TaskbarCreated() {
    if (IsLoaded() && pane_.Window()) pane_.ShowTrayIcon();
}

}  // namespace shell
