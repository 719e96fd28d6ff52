/*
 * Works other programs' windows from outside. Child windows are found by class and text through
 * EnumChildWindows, with a search record passed as the LPARAM and filled in by the callback.
 * Buttons are clicked and read, a tab control is switched, and the notification area is probed.
 * The screen is also saved as a PNG. The button and text messages go through SendMessageTimeoutA
 * with SMTO_ABORTIFHUNG, so a hung program cannot stall the benchmark on them.
 */
#include "bench/tray_cost/program_drivers.h"

#include <commctrl.h>
#include <shellapi.h>

#include <cstring>
#include <string>
#include <string_view>

#include "bench/tray_cost/launched_program.h"
#include "tests/support/png_writer.h"
#include "win32/gdi.h"

namespace traycost {

namespace {

struct ChildSearch {
    const char* className;
    const char* text;  // null: any text
    bool visibleOnly;
    HWND found;
};

// Returning FALSE stops the enumeration at the first match. Class names are compared without case,
// texts exactly, and a null text matches any text.
BOOL CALLBACK MatchChild(HWND window, LPARAM context) {
    auto& search = *reinterpret_cast<ChildSearch*>(context);
    char className[64] = {}, text[128] = {};
    GetClassNameA(window, className, sizeof className);
    GetWindowTextA(window, text, sizeof text);
    if (_stricmp(className, search.className) == 0 && (!search.text || std::strcmp(text, search.text) == 0) &&
        (!search.visibleOnly || IsWindowVisible(window))) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

HWND FindChild(HWND top, const char* className, const char* text, bool visibleOnly) {
    ChildSearch search{className, text, visibleOnly, nullptr};
    EnumChildWindows(top, MatchChild, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace

HWND WaitForButton(DWORD process, const char* caption, DWORD ms) {
    // Polls every 50 ms. The do-while looks at the windows at least once, even when ms is 0.
    const ULONGLONG until = GetTickCount64() + ms;
    do {
        for (HWND top : ShownTopLevelWindows(process))
            if (HWND button = FindChild(top, "Button", caption, false)) return button;
        Sleep(50);
    } while (GetTickCount64() < until);
    return nullptr;
}

bool ClickOption(HWND button) {
    DWORD_PTR ignored = 0;
    // The outcome of the click is not checked; the check state read afterwards decides. A query
    // that fails or times out therefore also gives false.
    SendMessageTimeoutA(button, BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored);
    DWORD_PTR state = 0;
    return SendMessageTimeoutA(button, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 5000, &state) && state == BST_CHECKED;
}

std::string ChildTextStartingWith(HWND top, const char* prefix) {
    struct Search {
        std::string prefix, found;
    } search{prefix, {}};
    EnumChildWindows(
        top,
        [](HWND window, LPARAM context) CALLBACK -> BOOL {
            auto& s = *reinterpret_cast<Search*>(context);
            // Asked of the window itself: a label keeps its caption and answers
            // WM_GETTEXT, while GetWindowText from outside reads the form's text.
            char text[256] = {};
            DWORD_PTR copied = 0;
            SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                                2000, &copied);
            // substr stops at the text's end, so a text shorter than the prefix compares unequal
            // and the enumeration goes on.
            if (std::string_view(text).substr(0, s.prefix.size()) != s.prefix) return TRUE;
            s.found = text;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool ShowPerformancePage(HWND taskManager) {
    HWND tabs = FindChild(taskManager, WC_TABCONTROLA, nullptr, true);
    if (!tabs) return false;
    // Tabs are chosen from the first on, and after each one the visible graph button is looked
    // for. The page that shows it is left chosen, and a count of 0 gives false.
    const auto count = SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0);
    for (LRESULT tab = 0; tab < count; ++tab) {
        // The tab control tells its parent of the change, which swaps the pages.
        SendMessageA(tabs, TCM_SETCURFOCUS, static_cast<WPARAM>(tab), 0);
        if (FindChild(taskManager, "Button", "CPU usage history", true)) return true;
    }
    return false;
}

HWND FindChildWindow(HWND top, const char* className, const char* text) {
    return FindChild(top, className, text, false);
}

bool NotificationAreaHolds(HWND window, UINT id) {
    NOTIFYICONDATAA icon{};
    // The version-1 size covers the fields set here. NIM_MODIFY with no flags changes nothing, so
    // its success only tells whether the shell holds this window and id.
    icon.cbSize = NOTIFYICONDATAA_V1_SIZE;
    icon.hWnd = window;
    icon.uID = id;
    return Shell_NotifyIconA(NIM_MODIFY, &icon) != FALSE;
}

bool SaveScreen(const char* path) {
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    win32::WindowDC screen(nullptr);
    win32::MemoryDC dc(screen.get());
    // The bitmap matches the screen's size and format. The BitBlt fills it while it is selected
    // into the memory DC, and the scope ends so that it is deselected before its pixels are read
    // for the PNG.
    win32::Bitmap bitmap(CreateCompatibleBitmap(screen.get(), width, height));
    if (!bitmap) return false;
    {
        win32::SelectScope select(dc.get(), bitmap.get());
        BitBlt(dc.get(), 0, 0, width, height, screen.get(), 0, 0, SRCCOPY);
    }
    return testsupport::WritePng(path, width, height, testsupport::BitmapRgb(bitmap.get(), width, height));
}

}  // namespace traycost
