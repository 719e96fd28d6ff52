// The main window itself: its windows, layout, size rule and unload.
#include "shell/mdi_form1.h"

#include <commctrl.h>

#include "resources/icons/icons.h"
#include "win32/twips.h"

namespace shell {

namespace {

constexpr const char* kClassName = "KorvaneMain";
constexpr COLORREF kBackground = RGB(224, 224, 224);

// The client area shows the form's grey where no child covers it.
LRESULT CALLBACK ClientProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR) {
    if (message == WM_ERASEBKGND) {
        RECT r{};
        GetClientRect(hwnd, &r);
        SetBkColor(reinterpret_cast<HDC>(wParam), kBackground);
        ExtTextOutA(reinterpret_cast<HDC>(wParam), 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
        return 1;
    }
    if (message == WM_NCDESTROY) RemoveWindowSubclass(hwnd, ClientProc, id);
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace

MDIForm1::MDIForm1(ClientPane& pane, MainSeams seams)
    : pane_(pane),
      seams_(seams),
      frmInfo_(seams.opener ? *seams.opener : SystemUrlOpener::Instance()) {
    if (!seams_.opener) seams_.opener = &SystemUrlOpener::Instance();
    if (!seams_.trayMenu) seams_.trayMenu = &SystemTrayMenu::Instance();
    Ended = [] { PostQuitMessage(0); };
}

MDIForm1::~MDIForm1() {
    // Its end comes with the object's: the hook would reach a half-gone object.
    Ended = nullptr;
    if (IsLoaded()) Unload();
}

int MDIForm1::Px(int twips) const { return win32::TwipsToPixels(twips, dpi_); }

bool MDIForm1::CreateWindows() {
    dpi_ = win32::ScreenDpi();
    RegisterClassOnce(kClassName, CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW), nullptr);
    const int width = Px(kWidthTwips), height = Px(kHeightTwips);
    // Centred on the screen at the first show.
    const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2, y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    CreateAttached(WS_EX_CONTROLPARENT, kClassName, kCaption,
                   WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_CLIPCHILDREN, x, y,
                   width, height, nullptr, nullptr);
    if (!hwnd()) return false;
    bigIcon_ = icons::ProgramIcon(GetSystemMetrics(SM_CXICON));
    smallIcon_ = icons::ProgramIcon(GetSystemMetrics(SM_CXSMICON));
    if (bigIcon_) SendMessageA(hwnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_->icon()));
    if (smallIcon_) SendMessageA(hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_->icon()));

    statusBar_ = CreateWindowExA(0, STATUSCLASSNAMEA, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 0, 0,
                                 hwnd(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(kStatusBarId)), nullptr,
                                 nullptr);
    // A single text across the bar until the side menu first reports.
    SendMessageA(statusBar_, SB_SIMPLE, TRUE, 0);
    SendMessageA(statusBar_, SB_SETTEXTA, SB_SIMPLEID, reinterpret_cast<LPARAM>(kStartText));

    sideMenu_.Create(hwnd(), 0, 0, Px(kSideMenuTwips), 0, kSideMenuId);
    sideMenu_.ItemClick = [this](int group, int entry) { XPSideMenu1_ItemClick(group, entry); };
    sideMenu_.StatusText = [this](const std::string& text) { XPSideMenu1_StatusText(text); };

    CLIENTCREATESTRUCT client{nullptr, 0xFF00};
    mdiClient_ = CreateWindowExA(WS_EX_CONTROLPARENT, "MDICLIENT", nullptr,
                                 WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 0, 0, hwnd(),
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(kClientId)), nullptr, &client);
    if (mdiClient_) SetWindowSubclass(mdiClient_, ClientProc, 1, 0);
    LayOut();
    return mdiClient_ && statusBar_ && sideMenu_.hwnd();
}

void MDIForm1::LayOut() {
    if (!hwnd()) return;
    RECT client{};
    GetClientRect(hwnd(), &client);
    int statusHeight = 0;
    if (statusBar_) {
        SendMessageA(statusBar_, WM_SIZE, 0, 0);  // the bar places itself at the bottom
        RECT bar{};
        GetWindowRect(statusBar_, &bar);
        statusHeight = bar.bottom - bar.top;
    }
    const int side = Px(kSideMenuTwips), height = client.bottom - statusHeight;
    if (sideMenu_.hwnd()) MoveWindow(sideMenu_.hwnd(), 0, 0, side, height, TRUE);
    if (mdiClient_) MoveWindow(mdiClient_, side, 0, client.right - side, height, TRUE);
}

void MDIForm1::Hide() { ShowWindow(hwnd(), SW_HIDE); }

void MDIForm1::ShowNormal() {
    ShowWindow(hwnd(), IsIconic(hwnd()) || IsZoomed(hwnd()) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(hwnd());
}

// Normal: the fixed outer size, so the border cannot resize it. Minimised or
// maximised (by a program; the title-bar buttons never get that far): hidden.
void MDIForm1::MDIForm_Resize(WPARAM state) {
    if (state == SIZE_MINIMIZED || state == SIZE_MAXIMIZED) {
        Hide();
        return;
    }
    RECT r{};
    GetWindowRect(hwnd(), &r);
    const int width = Px(kWidthTwips), height = Px(kHeightTwips);
    if (r.right - r.left != width || r.bottom - r.top != height)
        SetWindowPos(hwnd(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    LayOut();
}

void MDIForm1::Unload() {
    if (unloading_ || !hwnd()) return;
    unloading_ = true;
    frmInfo_.Unload();
    pane_.Unload();
    DestroyWindow(hwnd());
    unloading_ = false;
}

LRESULT MDIForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == taskbarCreated_ && message != 0) {
        TaskbarCreated();
        return 0;
    }
    switch (message) {
    case WM_SIZE: MDIForm_Resize(wParam); return 0;
    case WM_SYSCOMMAND:
        // Minimise and maximise send the program to the tray; the window stays normal.
        if ((wParam & 0xFFF0) == SC_MINIMIZE || (wParam & 0xFFF0) == SC_MAXIMIZE) {
            Hide();
            return 0;
        }
        break;
    case WM_CLOSE: Unload(); return 0;  // the close box ends without asking
    case WM_DESTROY:
        if (Ended) Ended();
        return 0;
    }
    return DefFrameProcA(hwnd(), mdiClient_, message, wParam, lParam);
}

}  // namespace shell
