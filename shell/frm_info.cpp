#include "shell/frm_info.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>

#include "resources/icons/icons.h"
#include "win32/font.h"
#include "win32/twips.h"

namespace shell {

namespace {

constexpr const char* kClassName = "KorvaneFrmInfo";
constexpr const char* kTitle = "Korvane!";
constexpr UINT_PTR kRigo3Subclass = 1;

// The window's layout, in twips: the window's own place and outer size in the
// parent's client area, the rest in its own client area.
struct TwipsRect {
    int left, top, width, height;
};
constexpr TwipsRect kWindow{45, 255, 3540, 2640};
constexpr TwipsRect kIcon{480, 240, 480, 480};
constexpr TwipsRect kTitleBox{1080, 360, 2055, 255};
constexpr TwipsRect kRigo3Box{960, 1920, 1575, 255};
constexpr COLORREF kBackground = RGB(255, 255, 255);
constexpr COLORREF kLinkColour = RGB(0, 0, 192);
constexpr win32::FontSpec kTitleFont{.face = "MS Sans Serif", .points = 12, .bold = true};
constexpr win32::FontSpec kLinkFont{.face = "MS Sans Serif", .points = 8.25, .underline = true};

// How wide `text` is in `font`, in pixels. The last glyphs can be drawn a few
// pixels past the measured advance; an average character's width covers them.
int TextWidth(HWND window, HFONT font, const char* text) {
    win32::WindowDC dc(window);
    win32::SelectScope f(dc.get(), font);
    SIZE extent{};
    GetTextExtentPoint32A(dc.get(), text, static_cast<int>(std::strlen(text)), &extent);
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc.get(), &metrics);
    return extent.cx + metrics.tmAveCharWidth;
}

}  // namespace

FrmInfo::FrmInfo(UrlOpener& opener) : opener_(opener) {}

FrmInfo::~FrmInfo() { Unload(); }  // here, while ReleaseResources is still this class's

void FrmInfo::Load(HWND parent) {
    if (IsOpen() || !IsWindow(parent)) return;
    dpi_ = win32::WindowDpi(parent);
    titleFont_ = win32::MakeFont(kTitleFont, dpi_);
    linkFont_ = win32::MakeFont(kLinkFont, dpi_);
    icon_ = icons::ProgramIcon(Px(kIcon.width));
    linkCursor_ = LoadCursor(nullptr, IDC_HAND);
    if (!linkCursor_) linkCursor_ = LoadCursor(nullptr, IDC_ARROW);
    RegisterClassOnce(kClassName, CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW),
                      static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // A fixed tool window: small title bar and close box, no minimise or maximise, no sizing.
    CreateAttached(WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE, kClassName, kCaption,
                   WS_CHILD | WS_CAPTION | WS_SYSMENU | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, Px(kWindow.left),
                   Px(kWindow.top), Px(kWindow.width), Px(kWindow.height), parent, nullptr);
    if (!hwnd()) {
        Closing();
        return;
    }
    CreateLabels();
    // Above the optimizer window and anything else the parent holds.
    SetWindowPos(hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    Timer2.Attach(hwnd());
    Timer2.SetEnabled(true);
}

void FrmInfo::CreateLabels() {
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    title_ = CreateWindowExA(0, "STATIC", kTitle, WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, Px(kTitleBox.left),
                             Px(kTitleBox.top), Px(kTitleBox.width), Px(kTitleBox.height), hwnd(),
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(kTitleId)), instance, nullptr);
    // The host name must be read whole: where the face is wider than the box
    // allows, the link grows to its text, as far as the window reaches.
    RECT client{};
    GetClientRect(hwnd(), &client);
    const int left = Px(kRigo3Box.left);
    const int width = std::clamp(TextWidth(hwnd(), linkFont_.get(), kProductHost), Px(kRigo3Box.width),
                                 std::max<int>(Px(kRigo3Box.width), client.right - left));
    rigo3_ = CreateWindowExA(0, "BUTTON", kProductHost, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, left,
                             Px(kRigo3Box.top), width, Px(kRigo3Box.height), hwnd(),
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(kRigo3Id)), instance, nullptr);
    if (rigo3_) SetWindowSubclass(rigo3_, Rigo3Proc, kRigo3Subclass, reinterpret_cast<DWORD_PTR>(this));
}

void FrmInfo::Timer2_Timer() { Unload(); }

// A failed browser start shows nothing: the window stays until its timer closes it.
void FrmInfo::rigo3_Click() { OpenBrowser(kProductHost, opener_); }

void FrmInfo::ReleaseResources() {
    title_ = rigo3_ = nullptr;
    titleFont_.Reset();
    linkFont_.Reset();
    icon_.reset();
}

void FrmInfo::Paint(HDC dc) const {
    RECT client{};
    GetClientRect(hwnd(), &client);
    win32::Brush background(CreateSolidBrush(kBackground));
    FillRect(dc, &client, background.get());
    if (icon_ && icon_->icon())
        DrawIconEx(dc, Px(kIcon.left), Px(kIcon.top), icon_->icon(), Px(kIcon.width), Px(kIcon.height), 0, nullptr,
                   DI_NORMAL);
}

COLORREF FrmInfo::LabelBackground() {
    // Opaque labels on the title-bar-text colour, white in the classic schemes.
    // Where that colour is dark (current Windows, Wine) the labels would be
    // dark boxes hiding their own dark text: they keep the window's white.
    const COLORREF c = GetSysColor(COLOR_CAPTIONTEXT);
    const int luminance = (299 * GetRValue(c) + 587 * GetGValue(c) + 114 * GetBValue(c)) / 1000;
    return luminance >= 128 ? c : RGB(255, 255, 255);
}

void FrmInfo::DrawLabel(const DRAWITEMSTRUCT& item) const {
    const bool link = item.CtlID == kRigo3Id;
    HDC dc = item.hDC;
    RECT box = item.rcItem;
    win32::Brush back(CreateSolidBrush(LabelBackground()));
    FillRect(dc, &box, back.get());
    win32::SelectScope f(dc, link ? linkFont_.get() : titleFont_.get());
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = SetTextColor(dc, link ? kLinkColour : GetSysColor(COLOR_HIGHLIGHT));
    DrawTextA(dc, link ? kProductHost : kTitle, -1, &box, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
    if (link && (item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) DrawFocusRect(dc, &box);
}

LRESULT CALLBACK FrmInfo::Rigo3Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                    DWORD_PTR self) {
    auto* info = reinterpret_cast<FrmInfo*>(self);
    switch (message) {
    case WM_KEYDOWN:
        if (wParam == VK_RETURN) {
            info->rigo3_Click();
            return 0;
        }
        break;
    case WM_SETCURSOR:
        if (LOWORD(lParam) == HTCLIENT) {
            SetCursor(info->linkCursor_);
            return TRUE;
        }
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(hwnd, Rigo3Proc, id);
        break;
    default:
        break;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

LRESULT FrmInfo::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_TIMER:
        if (wParam == kTimer2) Timer2_Timer();
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == kRigo3Id && HIWORD(wParam) == BN_CLICKED) rigo3_Click();
        return 0;
    case WM_DRAWITEM:
        DrawLabel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    default:
        break;
    }
    return win32::TimedWindow::HandleMessage(message, wParam, lParam);
}

}  // namespace shell
