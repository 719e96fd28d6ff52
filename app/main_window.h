#pragma once
// The main window over the optimizer window: the two meet here, and only here.
// The optimizer window lies in the main window's client area; the tray icon's
// notifications and the tray menu's and hide buttons' entries that bring the
// program back, hide it or end it are connected to the main window.
#include "app/startup.h"
#include "shell/client_pane.h"
#include "shell/mdi_form1.h"
#include "win32/event.h"

namespace app {

// The optimizer window as the main window sees it.
class OptimizerPane final : public shell::ClientPane {
public:
    explicit OptimizerPane(Optimizer& optimizer) : optimizer_(optimizer) {}
    void Attach(shell::MDIForm1& main) { main_ = &main; }

    void Load(HWND client) override;
    void Unload() override;
    HWND Window() const override { return optimizer_.Created() ? optimizer_.window().hwnd() : nullptr; }
    void ShowPanel(optimizer::PanelId panel) override { optimizer_.window().ShowPanel(panel); }
    bool HideAtStartup() const override;
    HMENU TrayMenu() const override { return optimizer_.window().mnuSysTray.handle(); }
    void ShowTrayIcon() override { optimizer_.controller().ShowTrayIcon(); }

private:
    void ConnectTray();

    Optimizer& optimizer_;
    shell::MDIForm1* main_ = nullptr;
    win32::Connections tray_;  // the ways back from the tray, connected to the main window
};

namespace detail {
// Made before the main window that refers to it.
struct PaneHolder {
    OptimizerPane pane;
};
}  // namespace detail

class MainWindow final : private detail::PaneHolder, public shell::MDIForm1 {
public:
    // Asked with this registered message, the main window answers how many
    // exceptions have left a handler or a start-up step since the program
    // began (win32::UnhandledErrors): the whole-program tests end on it.
    static constexpr const char* kUnhandledErrorsMessage = "Korvane.UnhandledErrors";

    // The message boxes, unless given, are the machine's.
    explicit MainWindow(Optimizer& optimizer, shell::MainSeams seams = {})
        : PaneHolder{OptimizerPane(optimizer)}, MDIForm1(pane, OnMachine(seams, optimizer.machine())) {
        pane.Attach(*this);
    }

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static shell::MainSeams OnMachine(shell::MainSeams seams, const optimizer::Machine& machine) {
        if (!seams.messages) seams.messages = machine.messages;
        return seams;
    }

    UINT unhandledErrors_ = RegisterWindowMessageA(kUnhandledErrorsMessage);
};

}  // namespace app
