#pragma once
// What the main window holds in its client area, as the main window sees it:
// the program puts the optimizer window there and answers for it.
#include <windows.h>

#include "optimizer/panel_stack.h"

namespace shell {

class ClientPane {
public:
    virtual ~ClientPane() = default;
    // Made inside `client` and brought up (its whole start-up), not yet shown.
    virtual void Load(HWND client) = 0;
    // Its shut-down: the tray icon goes and the tick stops.
    virtual void Unload() = 0;
    virtual HWND Window() const = 0;
    virtual void ShowPanel(optimizer::PanelId panel) = 0;
    // "Hide at startup" is on: the program starts in the tray.
    virtual bool HideAtStartup() const = 0;
    // The tray menu to open, and the window its entries report to.
    virtual HMENU TrayMenu() const = 0;
    // The taskbar came back: the icon is added again.
    virtual void ShowTrayIcon() = 0;
};

}  // namespace shell
