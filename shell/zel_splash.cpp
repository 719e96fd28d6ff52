#include "shell/zel_splash.h"

#include "shell/splash_logo.h"
#include "win32/font.h"
#include "win32/twips.h"

namespace shell {

namespace {

constexpr const char* kClassName = "KorvaneZelSplash";
constexpr const char* kFirstLine = "...enjoys your System! ...and you enjoy!!";
constexpr const char* kSecondLine = "....but a lot Fastly!!!";

// The splash's layout, in twips.
struct TwipsRect {
    int left, top, width, height;
};
constexpr TwipsRect kFrame{10, 10, 5535, 2055};
constexpr TwipsRect kLogo{530, 120, 4515, 1155};
constexpr TwipsRect kFirstBox{240, 1320, 5055, 375};
constexpr TwipsRect kSecondBox{240, 1680, 5055, 375};
constexpr int kWidth = 5550, kHeight = 2070;
constexpr int kFramePixels = 2;
constexpr COLORREF kBackground = RGB(255, 255, 255);
constexpr COLORREF kFrameColour = RGB(192, 192, 192);
constexpr COLORREF kFirstColour = RGB(0, 0, 0);
constexpr COLORREF kSecondColour = RGB(255, 0, 0);
constexpr win32::FontSpec kFirstFont{.face = "Arial", .points = 11.25, .italic = true};
constexpr win32::FontSpec kSecondFont{.face = "Arial", .points = 11.25, .bold = true, .italic = true};

// A box of the layout in pixels.
RECT Box(const TwipsRect& r, int dpi) {
    const int left = win32::TwipsToPixels(r.left, dpi), top = win32::TwipsToPixels(r.top, dpi);
    return {left, top, left + win32::TwipsToPixels(r.width, dpi), top + win32::TwipsToPixels(r.height, dpi)};
}

}  // namespace

ZelSplash::ZelSplash() = default;

ZelSplash::~ZelSplash() { Unload(); }  // here, while ReleaseResources is still this class's

void ZelSplash::Create() {
    if (IsOpen()) return;
    dpi_ = win32::ScreenDpi();
    firstFont_ = win32::MakeFont(kFirstFont, dpi_);
    secondFont_ = win32::MakeFont(kSecondFont, dpi_);
    logo_ = MakeSplashLogo(Px(kLogo.width), Px(kLogo.height));
    RegisterClassOnce(kClassName, 0, LoadCursor(nullptr, IDC_ARROW),
                      static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // No border, no title bar, no taskbar button, no input: a card, not a window to work with.
    const int width = Px(kWidth), height = Px(kHeight);
    const int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2, y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    CreateAttached(WS_EX_TOOLWINDOW, kClassName, kCaption, WS_POPUP | WS_DISABLED, x, y, width, height, nullptr,
                   nullptr);
    if (!hwnd()) {
        Closing();
        return;
    }
    Timer1.Attach(hwnd());
    Timer1.SetEnabled(true);

    if (LoadMainWindow) LoadMainWindow();

    // The tick may have come while the main window loaded; and a splash whose
    // timer does not run would never go: neither is shown.
    if (!IsOpen()) return;
    if (!Timer1.Enabled() || Timer1.Interval() == 0) {
        Unload();
        return;
    }
    // Shown above the main window, which its load has just activated, and
    // active itself: a window shown without activation is not drawn at all on
    // some desktops (Wine's). Its input stays off; when it closes, the system
    // activates the main window again.
    EnableWindow(hwnd(), TRUE);
    SetWindowPos(hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    EnableWindow(hwnd(), FALSE);
    UpdateWindow(hwnd());
}

void ZelSplash::Timer1_Timer() { Unload(); }

void ZelSplash::ReleaseResources() {
    firstFont_.Reset();
    secondFont_.Reset();
    logo_.Reset();
}

void ZelSplash::Paint(HDC dc) const {
    RECT client{};
    GetClientRect(hwnd(), &client);
    win32::Brush background(CreateSolidBrush(kBackground));
    FillRect(dc, &client, background.get());

    {
        // An inside-frame pen keeps the 2-pixel line within the frame's rectangle; the hollow brush leaves it unfilled.
        win32::Pen pen(CreatePen(PS_INSIDEFRAME, kFramePixels, kFrameColour));
        win32::SelectScope p(dc, pen.get()), b(dc, GetStockObject(HOLLOW_BRUSH));
        const RECT frame = Box(kFrame, dpi_);
        Rectangle(dc, frame.left, frame.top, frame.right, frame.bottom);
    }
    if (logo_) {
        const RECT logo = Box(kLogo, dpi_);
        win32::MemoryDC source(dc);
        win32::SelectScope hold(source.get(), logo_.get());
        BitBlt(dc, logo.left, logo.top, logo.right - logo.left, logo.bottom - logo.top, source.get(), 0, 0, SRCCOPY);
    }

    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = GetTextColor(dc);
    const struct {
        const char* text;
        const win32::Font& font;
        COLORREF colour;
        TwipsRect box;
    } lines[] = {{kFirstLine, firstFont_, kFirstColour, kFirstBox}, {kSecondLine, secondFont_, kSecondColour, kSecondBox}};
    for (const auto& line : lines) {
        win32::SelectScope f(dc, line.font.get());
        SetTextColor(dc, line.colour);
        RECT box = Box(line.box, dpi_);
        DrawTextA(dc, line.text, -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
}

LRESULT ZelSplash::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_TIMER:
        if (wParam == kTimer1) Timer1_Timer();
        return 0;
    default:
        break;
    }
    return win32::TimedWindow::HandleMessage(message, wParam, lParam);
}

}  // namespace shell
