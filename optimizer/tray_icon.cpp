#include "optimizer/tray_icon.h"

#include <algorithm>
#include <cstring>

namespace optimizer {

bool SystemNotifyArea::Notify(DWORD message, NOTIFYICONDATAA& data) {
    return Shell_NotifyIconA(message, &data) != FALSE;
}

SystemNotifyArea& SystemNotifyArea::Instance() {
    static SystemNotifyArea area;
    return area;
}

std::string TrayIcon::TooltipText(int cpuLoad, int ramLoad, bool autoDefragOn) {
    return "Korvane\rCPU used: " + std::to_string(cpuLoad) + "%\rRAM used: " + std::to_string(ramLoad) +
           "%\rAuto Defrag: " + (autoDefragOn ? "ON" : "OFF");
}

void TrayIcon::Fill(HWND window, HICON icon) {
    // The first layout of the record (ANSI, 64-character tooltip), at this platform's size of it.
    TrayData.cbSize = NOTIFYICONDATAA_V1_SIZE;
    TrayData.hWnd = window;
    TrayData.hIcon = icon;
    TrayData.uID = kId;
    TrayData.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    TrayData.uCallbackMessage = kCallbackMessage;
}

void TrayIcon::SysTray(HWND window, HICON icon) {
    Fill(window, icon);
    std::memset(TrayData.szTip, 0, sizeof TrayData.szTip);
    area_.Notify(NIM_ADD, TrayData);
    added_ = true;
    modified_ = false;
}

void TrayIcon::ModifyIcon(HWND window, HICON icon, int cpuLoad, int ramLoad, bool autoDefragOn) {
    // The text, its end, then blanks up to the field's size; a text too long is
    // cut one short of it, so that the field always holds its end.
    char tip[sizeof TrayData.szTip];
    std::memset(tip, ' ', sizeof tip);
    const std::string text = TooltipText(cpuLoad, ramLoad, autoDefragOn);
    const size_t n = std::min(text.size(), sizeof tip - 1);
    std::memcpy(tip, text.data(), n);
    tip[n] = '\0';
    // After the first modify only what changed is sent: the shell keeps the
    // rest, and a picture sent again costs the taskbar a copy of its bits.
    UINT changed = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    if (modified_ && TrayData.hWnd == window) {
        changed = 0;
        if (TrayData.hIcon != icon) changed |= NIF_ICON;
        if (std::memcmp(TrayData.szTip, tip, sizeof tip) != 0) changed |= NIF_TIP;
        if (changed == 0) return;
    }
    Fill(window, icon);
    std::memcpy(TrayData.szTip, tip, sizeof tip);
    NOTIFYICONDATAA sent = TrayData;
    sent.uFlags = changed;
    area_.Notify(NIM_MODIFY, sent);
    modified_ = true;
}

void TrayIcon::Remove() {
    if (!added_) return;
    area_.Notify(NIM_DELETE, TrayData);
    added_ = false;
    modified_ = false;
}

}  // namespace optimizer
