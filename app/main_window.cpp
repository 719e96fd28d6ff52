/*
 * Connects the optimizer window to the main window. OptimizerPane creates the optimizer window in
 * the client area, links its tray-facing events to the main window's hide, show-with-panel and
 * exit handlers, and runs its start-up and unload. MainWindow answers its registered error-count
 * message itself and passes every other message to MDIForm1.
 */
#include "app/main_window.h"

#include "controls/my_button.h"

namespace app {

void OptimizerPane::Load(HWND client) {
    optimizer_.Create(client);
    // Before the start-up: its yields may bring tray notifications already.
    ConnectTray();
    optimizer_.RamDef_Load();
}

void OptimizerPane::Unload() {
    optimizer_.RamDef_Unload();
    // Drops the connections made in ConnectTray, so the list is empty again for a later Load.
    tray_.clear();
}

// A value of 1 in Check3 is the only one that hides the program at start-up.
bool OptimizerPane::HideAtStartup() const { return optimizer_.window().Check3.Value() == 1; }

void OptimizerPane::ConnectTray() {
    optimizer::RamDef& w = optimizer_.window();
    shell::MDIForm1& main = *main_;
    tray_.push_back(w.Pic1().MouseMove.Connect(
        [&main](WPARAM, LPARAM lParam) { main.pic1_MouseMove(static_cast<UINT>(LOWORD(lParam))); }));
    const auto hide = [&main] { main.Hide(); };
    tray_.push_back(w.mnuNascondi_Click.Connect(hide));
    for (controls::MyButton* button : {&w.MyNascondi1, &w.MyNascondi2, &w.MyNascondi3, &w.MyNascondi4,
                                       &w.MyNascondi5, &w.MyNascondi6, &w.MyNascondi7})
        tray_.push_back(button->Click.Connect(hide));
    tray_.push_back(w.mnuRipristina_Click.Connect([&main] { main.ShowWithPanel(optimizer::PanelId::FrameRAM); }));
    tray_.push_back(w.mnuConfig_Click.Connect([&main] { main.ShowWithPanel(optimizer::PanelId::FrameCONFIG); }));
    tray_.push_back(w.mnuMonitor_Click.Connect([&main] { main.ShowWithPanel(optimizer::PanelId::FrameMonitor); }));
    tray_.push_back(w.mnuExit_Click.Connect([&main] { main.mnuExit_Click(); }));
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // RegisterWindowMessageA returns 0 when registration fails, so the zero check keeps a failed
    // registration from claiming message 0.
    if (message == unhandledErrors_ && message != 0) return win32::UnhandledErrors();
    return MDIForm1::HandleMessage(message, wParam, lParam);
}

}  // namespace app
