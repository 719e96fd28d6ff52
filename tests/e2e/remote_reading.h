#pragma once
// Reading controls of another process. WM_GETTEXT and the wide LB_GETTEXT are
// carried across by the system; the status bar's SB_GETTEXT is not: its
// buffer has to lie in the program's own memory.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

#include "win32/handle.h"

namespace e2e {

// ASCII and Latin-1 texts back in the test's narrow strings.
inline std::string Narrow(const std::wstring& wide) {
    if (wide.empty()) return {};
    const int n = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr,
                                      nullptr);
    std::string text(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), text.data(), n, nullptr, nullptr);
    return text;
}

// Every line of a list box, top to bottom. The ANSI LB_GETTEXT comes back as
// UTF-16 across processes; the wide form is what works.
inline std::vector<std::string> ListLines(HWND list) {
    std::vector<std::string> lines;
    const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
        if (length == LB_ERR) break;  // a line went while we read
        std::wstring line(static_cast<size_t>(length) + 1, L'\0');
        const LRESULT got = SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(line.data()));
        line.resize(got == LB_ERR ? 0 : static_cast<size_t>(got));
        lines.push_back(Narrow(line));
    }
    return lines;
}

// A block of memory in another process, released when this goes.
class RemoteBuffer {
public:
    RemoteBuffer(DWORD processId, size_t size)
        : process_(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId)),
          size_(size) {
        if (process_) address_ = VirtualAllocEx(process_.get(), nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    }
    RemoteBuffer(const RemoteBuffer&) = delete;
    RemoteBuffer& operator=(const RemoteBuffer&) = delete;
    ~RemoteBuffer() {
        if (address_) VirtualFreeEx(process_.get(), address_, 0, MEM_RELEASE);
    }
    void* address() const { return address_; }
    bool Write(const void* bytes, size_t size) const {
        SIZE_T put = 0;
        return address_ && size <= size_ && WriteProcessMemory(process_.get(), address_, bytes, size, &put) &&
               put == size;
    }
    std::vector<BYTE> Read() const {
        std::vector<BYTE> bytes(size_);
        SIZE_T got = 0;
        if (!address_ || !ReadProcessMemory(process_.get(), address_, bytes.data(), size_, &got)) got = 0;
        bytes.resize(got);
        return bytes;
    }

private:
    win32::UniqueHandle process_;
    void* address_ = nullptr;
    size_t size_;
};

// The text a status bar shows in `part`; in its single-text mode, that text.
inline std::string StatusBarText(HWND bar, int part = 0) {
    DWORD owner = 0;
    GetWindowThreadProcessId(bar, &owner);
    // The length answer carries no buffer, so it crosses as it is.
    const size_t length = LOWORD(SendMessageW(bar, SB_GETTEXTLENGTHW, static_cast<WPARAM>(part), 0));
    RemoteBuffer buffer(owner, (length + 1) * sizeof(wchar_t));
    if (!buffer.address()) return "<unreadable>";
    SendMessageW(bar, SB_GETTEXTW, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(buffer.address()));
    const std::vector<BYTE> bytes = buffer.Read();
    std::wstring text(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
    text.resize(std::min(text.size(), length));
    return Narrow(text);
}

// The tips of the icons in the notification area: the tools of the taskbar
// process's tooltip windows (the taskbar draws the icons itself; each icon's
// tip is one tool). Read in that process's memory, as SB_GETTEXT above; the
// tool record is laid out as the reader's, so the reader must be 64-bit as the taskbar is.
inline std::vector<std::string> NotificationAreaTips() {
    std::vector<std::string> tips;
    const HWND taskbar = FindWindowA("Shell_TrayWnd", nullptr);
    DWORD shell = 0;
    if (!taskbar || !GetWindowThreadProcessId(taskbar, &shell)) return tips;
    constexpr size_t kTextChars = 1024;
    HWND tip = nullptr;
    while ((tip = FindWindowExA(nullptr, tip, TOOLTIPS_CLASSA, nullptr)) != nullptr) {
        DWORD owner = 0;
        GetWindowThreadProcessId(tip, &owner);
        if (owner != shell) continue;
        const LRESULT tools = SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0);
        for (LRESULT i = 0; i < tools; ++i) {
            RemoteBuffer buffer(shell, sizeof(TTTOOLINFOW) + kTextChars * sizeof(wchar_t));
            if (!buffer.address()) return tips;
            TTTOOLINFOW info{};
            info.cbSize = sizeof info;
            info.lpszText = reinterpret_cast<LPWSTR>(static_cast<BYTE*>(buffer.address()) + sizeof info);
            if (!buffer.Write(&info, sizeof info) ||
                !SendMessageW(tip, TTM_ENUMTOOLSW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer.address())))
                continue;
            const std::vector<BYTE> bytes = buffer.Read();
            if (bytes.size() < sizeof info) continue;
            std::wstring text(reinterpret_cast<const wchar_t*>(bytes.data() + sizeof info),
                              (bytes.size() - sizeof info) / sizeof(wchar_t));
            text.resize(wcsnlen(text.c_str(), text.size()));
            tips.push_back(Narrow(text));
        }
    }
    return tips;
}

// Whether the notification area holds the icon of `window` numbered `id`: a
// change of nothing is refused for an icon it does not hold.
inline bool NotificationAreaHolds(HWND window, UINT id) {
    NOTIFYICONDATAA icon{};
    icon.cbSize = NOTIFYICONDATAA_V1_SIZE;
    icon.hWnd = window;
    icon.uID = id;
    return Shell_NotifyIconA(NIM_MODIFY, &icon) != FALSE;
}

}  // namespace e2e
