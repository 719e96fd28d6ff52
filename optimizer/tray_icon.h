#pragma once
// The notification-area icon: its record TrayData and the three operations on
// it (SysTray adds it, ModifyIcon pushes a new picture and tooltip, Remove takes
// it away). The results of the shell are ignored: if the notification area
// refuses the icon, the program runs on without it.
#include <windows.h>
#include <shellapi.h>

#include <string>

namespace optimizer {

// Shell_NotifyIconA behind a seam: tests see what would reach the taskbar.
class NotifyArea {
public:
    virtual ~NotifyArea() = default;
    virtual bool Notify(DWORD message, NOTIFYICONDATAA& data) = 0;
};

class SystemNotifyArea final : public NotifyArea {
public:
    bool Notify(DWORD message, NOTIFYICONDATAA& data) override;
    static SystemNotifyArea& Instance();
};

class TrayIcon {
public:
    static constexpr UINT kId = 1;
    // Tray notifications arrive at the picture box as mouse moves.
    static constexpr UINT kCallbackMessage = WM_MOUSEMOVE;

    explicit TrayIcon(NotifyArea& area = SystemNotifyArea::Instance()) : area_(area) {}
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;
    ~TrayIcon() { Remove(); }

    // Adds the icon with the picture `icon`, notifications to `window`, no tooltip.
    void SysTray(HWND window, HICON icon);
    // Pushes the picture and the tooltip built from the loads. A modify that
    // would send what was sent last is skipped, and one that changes only the
    // picture or only the tooltip sends only that: the user sees the same.
    void ModifyIcon(HWND window, HICON icon, int cpuLoad, int ramLoad, bool autoDefragOn);
    // Takes the icon away (nothing when it was never added).
    void Remove();

    // "Korvane", CR, "CPU used: n%", CR, "RAM used: n%", CR, "Auto Defrag: ON"/"OFF".
    static std::string TooltipText(int cpuLoad, int ramLoad, bool autoDefragOn);

    NOTIFYICONDATAA TrayData{};

private:
    void Fill(HWND window, HICON icon);

    NotifyArea& area_;
    bool added_ = false;
    bool modified_ = false;
};

}  // namespace optimizer
