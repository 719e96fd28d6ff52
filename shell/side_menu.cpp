#include "shell/side_menu.h"

#include <windowsx.h>

#include <algorithm>

#include "shell/side_menu_paint.h"
#include "win32/gdi.h"
#include "win32/memory_image.h"
#include "win32/twips.h"

namespace shell {

namespace {
constexpr char kClassName[] = "KorvaneSideMenu";

POINT PointOf(LPARAM lParam) { return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }
}  // namespace

XPSideMenu::XPSideMenu() = default;
XPSideMenu::~XPSideMenu() = default;

void XPSideMenu::Create(HWND parent, int x, int y, int width, int height, int id) {
    if (hwnd()) DestroyWindow(hwnd());
    const int dpi = win32::ScreenDpi();
    fonts_ = std::make_unique<SideMenuFonts>(dpi);
    metrics_ = std::make_unique<SideMenuMetrics>(dpi, fonts_->LineHeight());
    hover_ = pressed_ = MenuSpot{};
    trackingLeave_ = false;
    // No double-click style: two quick clicks on a header open and close it again.
    RegisterClassOnce(kClassName, 0);
    CreateAttached(0, kClassName, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS, x, y, width, height,
                   parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)));
    Relayout();
}

void XPSideMenu::AddGroup(const std::string& caption, std::int32_t style, std::int32_t, std::int16_t, bool expanded,
                          HICON icon) {
    SideMenuGroup group;
    group.caption = caption;
    group.special = style == 0;
    group.expanded = expanded;
    group.icon = icon;
    groups_.push_back(std::move(group));
    Relayout();
}

void XPSideMenu::AddItem(std::int16_t group, const std::string& caption, std::int16_t, std::int32_t link, bool bold,
                         bool enabled, HICON icon, const std::string& description) {
    if (group < 0 || group >= GroupCount()) return;
    SideMenuEntry entry;
    entry.caption = caption;
    entry.description = description;
    entry.link = link != 0;
    entry.bold = bold;
    entry.enabled = enabled;
    entry.icon = icon;
    groups_[group].entries.push_back(std::move(entry));
    Relayout();
}

int XPSideMenu::GroupCount() const { return static_cast<int>(groups_.size()); }

int XPSideMenu::ItemCount(int group) const {
    return group >= 0 && group < GroupCount() ? static_cast<int>(groups_[group].entries.size()) : 0;
}

RECT XPSideMenu::ItemRect(int group, int entry) const { return layout_.EntryRect(group, entry); }

RECT XPSideMenu::HeaderRect(int group) const { return layout_.HeaderRect(group); }

// ---------------------------------------------------------------- state

void XPSideMenu::Relayout() {
    if (!hwnd() || !fonts_) return;
    RECT client{};
    GetClientRect(hwnd(), &client);
    layout_ = SideMenuLayout(groups_, *metrics_, *fonts_, client.right);
    InvalidateRect(hwnd(), nullptr, FALSE);
}

void XPSideMenu::Redraw(const MenuSpot& spot) {
    if (!hwnd() || spot.IsNone()) return;
    const RECT r = spot.IsHeader() ? layout_.HeaderRect(spot.group) : layout_.EntryRect(spot.group, spot.entry);
    InvalidateRect(hwnd(), &r, FALSE);
}

MenuSpot XPSideMenu::LiveSpotAt(POINT p) const {
    const MenuSpot spot = layout_.HitTest(p);
    if (spot.IsEntry() && !groups_[spot.group].entries[spot.entry].enabled) return {};
    return spot;
}

// Reports only when the pointer comes onto another entry, not on every move.
void XPSideMenu::SetHover(const MenuSpot& spot) {
    if (spot == hover_) return;
    Redraw(hover_);
    hover_ = spot;
    Redraw(hover_);
    if (spot.IsEntry()) Report(spot);
}

void XPSideMenu::SetFocusMark(const MenuSpot& spot) {
    Redraw(focus_);
    focus_ = spot;
    Redraw(focus_);
}

// Steps stop at the ends: the first header and the last stop.
void XPSideMenu::MoveFocus(int step) {
    const std::vector<MenuSpot> stops = FocusStops(groups_);
    if (stops.empty()) return;
    const auto at = std::find(stops.begin(), stops.end(), focus_);
    const int last = static_cast<int>(stops.size()) - 1;
    const int next = at == stops.end() ? (step > 0 ? 0 : last)
                                       : std::clamp(static_cast<int>(at - stops.begin()) + step, 0, last);
    if (stops[next] == focus_) return;
    SetFocusMark(stops[next]);
    if (focus_.IsEntry()) Report(focus_);
}

void XPSideMenu::Toggle(int group) {
    SideMenuGroup& g = groups_[group];
    g.expanded = !g.expanded;
    if (!g.expanded && focus_.group == group) focus_ = MenuSpot{group, MenuSpot::kHeader};
    if (!g.expanded && pressed_.group == group && pressed_.IsEntry()) pressed_ = MenuSpot{};
    Relayout();
    // Whatever moved under the pointer is what it now points at.
    SetHover(trackingLeave_ ? LiveSpotAt(lastMouse_) : MenuSpot{});
}

void XPSideMenu::Activate(const MenuSpot& spot) {
    if (spot.IsHeader()) {
        Toggle(spot.group);
    } else if (spot.IsEntry()) {
        // Called last, through a copy: the handler may destroy this menu.
        const auto click = ItemClick;
        if (click) click(spot.group, spot.entry);
    }
}

void XPSideMenu::Report(const MenuSpot& entry) {
    const auto report = StatusText;
    const std::string text = groups_[entry.group].entries[entry.entry].description;
    if (report) report(text);
}

// ---------------------------------------------------------------- drawing

void XPSideMenu::PaintContent(HDC dc) const {
    RECT client{};
    if (hwnd()) GetClientRect(hwnd(), &client);
    if (client.right <= 0 || client.bottom <= 0 || !fonts_) return;
    const SideMenuLook look{hover_, focus_, GetFocus() == hwnd()};
    // Through an image made for this paint only (the menu repaints when the
    // pointer moves to another entry, not every tick), in 32 bits whatever the
    // target: a bare memory DC too.
    win32::DrawBuffered(hwnd(), dc, client.right, client.bottom, win32::MemoryImage::Depth::Bits32,
                        [&](HDC target) { PaintSideMenu(target, client, groups_, layout_, *metrics_, *fonts_, look); });
}

// ---------------------------------------------------------------- window events

LRESULT XPSideMenu::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: SideMenu_Paint(); return 0;
    case WM_PRINTCLIENT: PaintContent(reinterpret_cast<HDC>(wParam)); return 0;
    case WM_ERASEBKGND: return 1;  // the paint covers the whole client area
    case WM_SIZE: SideMenu_Size(); return 0;
    case WM_MOUSEMOVE: SideMenu_MouseMove(PointOf(lParam)); return 0;
    case WM_MOUSELEAVE: SideMenu_MouseLeave(); return 0;
    case WM_LBUTTONDOWN: SideMenu_MouseDown(PointOf(lParam)); return 0;
    case WM_LBUTTONUP: SideMenu_MouseUp(PointOf(lParam)); return 0;
    case WM_CAPTURECHANGED: pressed_ = MenuSpot{}; return 0;
    case WM_SETCURSOR: return SideMenu_SetCursor(wParam, lParam);
    case WM_KEYDOWN: SideMenu_KeyDown(wParam); return 0;
    case WM_GETDLGCODE: return SideMenu_GetDlgCode(lParam);
    case WM_SETFOCUS:
    case WM_KILLFOCUS: SideMenu_FocusChanged(); return 0;
    default: return Window::HandleMessage(message, wParam, lParam);
    }
}

void XPSideMenu::SideMenu_Paint() {
    win32::PaintDC paint(hwnd());
    PaintContent(paint.get());
}

void XPSideMenu::SideMenu_Size() { Relayout(); }

void XPSideMenu::SideMenu_MouseMove(POINT p) {
    lastMouse_ = p;
    if (!trackingLeave_) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd(), 0};
        trackingLeave_ = TrackMouseEvent(&track) != FALSE;
    }
    SetHover(LiveSpotAt(p));
}

void XPSideMenu::SideMenu_MouseLeave() {
    trackingLeave_ = false;
    SetHover(MenuSpot{});
}

// The mark follows the mouse as well, so that the keys go on from what was clicked.
void XPSideMenu::SideMenu_MouseDown(POINT p) {
    if (GetFocus() != hwnd()) SetFocus(hwnd());
    pressed_ = LiveSpotAt(p);
    if (pressed_.IsNone()) return;
    SetCapture(hwnd());
    SetFocusMark(pressed_);
}

// A click is a press and a release on the same header or entry.
void XPSideMenu::SideMenu_MouseUp(POINT p) {
    const MenuSpot pressed = pressed_;
    pressed_ = MenuSpot{};
    if (GetCapture() == hwnd()) ReleaseCapture();
    if (!pressed.IsNone() && LiveSpotAt(p) == pressed) Activate(pressed);
}

LRESULT XPSideMenu::SideMenu_SetCursor(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(lParam) == HTCLIENT) {
        POINT p{};
        GetCursorPos(&p);
        ScreenToClient(hwnd(), &p);
        if (!LiveSpotAt(p).IsNone()) {
            SetCursor(LoadCursor(nullptr, IDC_HAND));
            return TRUE;
        }
    }
    return Window::HandleMessage(WM_SETCURSOR, wParam, lParam);
}

void XPSideMenu::SideMenu_KeyDown(WPARAM key) {
    switch (key) {
    case VK_DOWN: MoveFocus(+1); break;
    case VK_UP: MoveFocus(-1); break;
    case VK_RETURN:
    case VK_SPACE: Activate(focus_); break;
    default: break;
    }
}

// The arrows move the mark; Enter belongs to the menu, not to a dialog's default button.
LRESULT XPSideMenu::SideMenu_GetDlgCode(LPARAM lParam) const {
    const auto* msg = reinterpret_cast<const MSG*>(lParam);
    const bool enter = msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN;
    return DLGC_WANTARROWS | (enter ? DLGC_WANTMESSAGE : 0);
}

// The mark shows only while the menu has the focus; it starts on the first header.
void XPSideMenu::SideMenu_FocusChanged() {
    if (focus_.IsNone() && !groups_.empty()) focus_ = MenuSpot{0, MenuSpot::kHeader};
    Redraw(focus_);
}

}  // namespace shell
