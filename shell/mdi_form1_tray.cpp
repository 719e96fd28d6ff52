// The way back from the tray: the icon's notifications, its menu's entries,
// the "Hide to try" buttons, and the icon added again when the taskbar returns.
#include "mdi_form1.h"
#include "startup.h"

namespace shell {

namespace {

constexpr UINT kDoubleClick = WM_LBUTTONDBLCLK, kRightUp = WM_RBUTTONUP;
constexpr const char* kHideButtons[] = {"MyNascondi1", "MyNascondi2", "MyNascondi3", "MyNascondi4",
                                        "MyNascondi5", "MyNascondi6", "MyNascondi7"};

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

void MDIForm1::ConnectTray() {
    optimizer::RamDef& w = optimizer_.window();
    w.Pic1().MouseMove = [this](WPARAM, LPARAM lParam) { pic1_MouseMove(static_cast<UINT>(LOWORD(lParam))); };
    w.On("mnuNascondi_Click", [this] { Hide(); });
    for (const char* button : kHideButtons) w.On(std::string(button) + "_Click", [this] { Hide(); });
    w.On("mnuRipristina_Click", [this] { ShowWithPanel(optimizer::PanelId::FrameRAM); });
    w.On("mnuConfig_Click", [this] { ShowWithPanel(optimizer::PanelId::FrameCONFIG); });
    w.On("mnuMonitor_Click", [this] { ShowWithPanel(optimizer::PanelId::FrameMonitor); });
    w.On("mnuExit_Click", [this] { mnuExit_Click(); });
}

void MDIForm1::DisconnectTray() {
    optimizer::RamDef& w = optimizer_.window();
    w.Pic1().MouseMove = nullptr;
    for (const char* handler : {"mnuNascondi_Click", "mnuRipristina_Click", "mnuConfig_Click", "mnuMonitor_Click",
                                "mnuExit_Click"})
        w.On(handler, nullptr);
    for (const char* button : kHideButtons) w.On(std::string(button) + "_Click", nullptr);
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
        optimizer::RamDef& w = optimizer_.window();
        // The program in front first, or the menu would not close on a click
        // elsewhere. Only a top-level window takes the foreground: this one,
        // not the optimizer window inside it, shown or hidden in the tray.
        SetForegroundWindow(hwnd());
        const UINT chosen = seams_.trayMenu->Track(w.mnuSysTray.handle(), w.hwnd());
        // A message of its own, so that the switch to this program completes
        // and the next right click opens the menu again.
        PostMessageA(hwnd(), WM_NULL, 0, 0);
        // The chosen entry's handler runs while this notification is still
        // being handled, through the optimizer window's own command routing.
        if (chosen) SendMessageA(w.hwnd(), WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
    }
    trayBusy_ = false;
}

void MDIForm1::mnuExit_Click() {
    if (seams_.messages->Show(hwnd(), "You want to exit from Korvane?", kAppTitle, MB_YESNO) != IDYES) return;
    // The optimizer window first (its shut-down takes the tray icon away), then the main window.
    optimizer_.RamDef_Unload();
    Unload();
}

void MDIForm1::TaskbarCreated() {
    if (IsLoaded() && optimizer_.window().hwnd()) optimizer_.controller().ShowTrayIcon();
}

}  // namespace shell
