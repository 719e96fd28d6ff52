#include "shell/save_ok.h"

#include "resources/icons/icons.h"
#include "win32/font.h"
#include "win32/twips.h"

namespace shell {

namespace {

constexpr const char* kClassName = "KorvaneSaveOk";

// The notice's layout, in twips; the window's is relative to the parent's client area.
struct TwipsRect {
    int left, top, width, height;
};
constexpr TwipsRect kWindow{1500, 4500, 3285, 645};
constexpr TwipsRect kFrame{0, 0, 3255, 615};
constexpr TwipsRect kIcon{240, 70, 480, 480};
constexpr TwipsRect kTextBox{840, 195, 2295, 255};
constexpr int kCornerRound = 180;  // corner diameter, as the panels' rounded boxes
constexpr int kBorderPixels = 2;
constexpr COLORREF kBackground = RGB(255, 255, 255);
constexpr COLORREF kBorder = RGB(128, 128, 255);
constexpr COLORREF kTextColour = RGB(0, 0, 64);
constexpr win32::FontSpec kFont{.face = "Arial", .points = 9, .bold = true};

}  // namespace

SaveOk::SaveOk() = default;

SaveOk::~SaveOk() { Unload(); }  // here, while ReleaseResources is still this class's

void SaveOk::Load(HWND parent) {
    if (IsOpen() || !IsWindow(parent)) return;
    dpi_ = win32::WindowDpi(parent);
    font_ = win32::MakeFont(kFont, dpi_);
    icon_ = icons::ProgramIcon(Px(kIcon.width));
    RegisterClassOnce(kClassName, CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW),
                      static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // No border and no title bar: nothing to move it by.
    CreateAttached(0, kClassName, kText, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, Px(kWindow.left), Px(kWindow.top),
                   Px(kWindow.width), Px(kWindow.height), parent, nullptr);
    if (!hwnd()) {
        Closing();
        return;
    }
    // Above the optimizer window and anything else the parent holds.
    SetWindowPos(hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Timer3.Attach(hwnd());
    Timer3.SetEnabled(true);
}

void SaveOk::Timer3_Timer() { Unload(); }

void SaveOk::ReleaseResources() {
    font_.Reset();
    icon_.reset();
}

void SaveOk::Paint(HDC dc) const {
    RECT client{};
    GetClientRect(hwnd(), &client);
    win32::Brush background(CreateSolidBrush(kBackground));
    FillRect(dc, &client, background.get());

    {
        // An inside-frame pen keeps the 2-pixel border within the frame's rectangle.
        win32::Pen pen(CreatePen(PS_INSIDEFRAME, kBorderPixels, kBorder));
        win32::SelectScope p(dc, pen.get()), b(dc, background.get());
        const int round = Px(kCornerRound);
        RoundRect(dc, Px(kFrame.left), Px(kFrame.top), Px(kFrame.left) + Px(kFrame.width),
                  Px(kFrame.top) + Px(kFrame.height), round, round);
    }
    if (icon_ && icon_->icon())
        DrawIconEx(dc, Px(kIcon.left), Px(kIcon.top), icon_->icon(), Px(kIcon.width), Px(kIcon.height), 0, nullptr,
                   DI_NORMAL);

    win32::SelectScope f(dc, font_.get());
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = SetTextColor(dc, kTextColour);
    RECT text{Px(kTextBox.left), Px(kTextBox.top), Px(kTextBox.left) + Px(kTextBox.width),
              Px(kTextBox.top) + Px(kTextBox.height)};
    DrawTextA(dc, kText, -1, &text, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
}

LRESULT SaveOk::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_TIMER:
        if (wParam == kTimer3) Timer3_Timer();
        return 0;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_MOVE) return 0;  // it cannot be moved
        break;
    default:
        break;
    }
    return win32::TimedWindow::HandleMessage(message, wParam, lParam);
}

}  // namespace shell
