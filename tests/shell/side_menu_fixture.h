#pragma once
// The program's own side menu, its texts written out here as the user reads
// them, in a host window shaped like the main window's left strip; and small
// round icons drawn with GDI to show in it.
#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "shell/side_menu.h"
#include "win32/gdi.h"
#include "win32/picture.h"
#include "win32/twips.h"
#include "win32/window.h"

namespace sidemenutest {

// The strip: 3195 twips wide, as tall as the main window's client area above its 375-twip status bar.
constexpr int kStripTwipsWide = 3195;
constexpr int kStripTwipsHigh = 6255 - 375;

struct Group {
    const char* caption;
    int style;  // 0 for the main group, 1 for the others, as the main window passes it
};

struct Entry {
    int group, entry;
    const char* caption;
    const char* description;
    int link;
};

inline const std::vector<Group>& Groups() {
    static const std::vector<Group> groups = {{"Korvane", 0}, {"Options", 1}, {"Info and Updates", 1}};
    return groups;
}

inline const std::vector<Entry>& Entries() {
    static const std::vector<Entry> entries = {
        {0, 0, "Ram Optimizer", "Defragmentation RAM and SwapFile ", 0},
        {0, 1, "System Boost", "Increases a Windows Performances", 0},
        {0, 2, "Cache Boost", "Increases Hard Disk access speed", 0},
        {0, 3, "Internet Acceleration", "Internet Connections optimization", 0},
        {0, 4, "LAN Optimizer", "LAN Network optimization", 0},
        {0, 5, "Defrag Activity Monitor", "Analysis Defrag activity", 0},
        {0, 6, "Exit", "End Korvane", 0},
        {1, 0, "Configuration", "Program Options", 0},
        {2, 0, "Info version", "Korvane version info", 0},
        {2, 1, "Web Site", "Click to visit internet site", 1},
        {2, 2, "On-line Guide", "On-line Guide of Korvane", 1},
        {2, 3, "Make Donations", "Visit the page of Donations", 1},
    };
    return entries;
}

// A filled circle with a light spot, on a transparent square.
inline win32::PicturePtr RoundIcon(COLORREF colour, int size = 32) {
    win32::WindowDC screen(nullptr);
    win32::Bitmap colourBits(CreateCompatibleBitmap(screen.get(), size, size));
    win32::Bitmap mask(CreateBitmap(size, size, 1, 1, nullptr));
    {
        win32::MemoryDC dc(screen.get());
        win32::SelectScope pen(dc.get(), GetStockObject(NULL_PEN));
        win32::SelectScope brush(dc.get(), GetStockObject(DC_BRUSH));
        {
            win32::SelectScope select(dc.get(), mask.get());
            PatBlt(dc.get(), 0, 0, size, size, WHITENESS);  // white: the screen shows through
            SetDCBrushColor(dc.get(), RGB(0, 0, 0));
            Ellipse(dc.get(), 0, 0, size + 1, size + 1);
        }
        win32::SelectScope select(dc.get(), colourBits.get());
        PatBlt(dc.get(), 0, 0, size, size, BLACKNESS);
        SetDCBrushColor(dc.get(), colour);
        Ellipse(dc.get(), 0, 0, size + 1, size + 1);
        SetDCBrushColor(dc.get(), RGB(255, 255, 255));
        Ellipse(dc.get(), size / 4, size / 4, size * 9 / 16, size * 9 / 16);
    }
    ICONINFO info{TRUE, 0, 0, mask.get(), colourBits.get()};
    return win32::Picture::FromIcon(CreateIconIndirect(&info));
}

// One icon per group and per entry, in the order of the tables, made at the size they are drawn.
struct MenuIcons {
    MenuIcons() {
        const int groupSize = MulDiv(20, win32::ScreenDpi(), 96), entrySize = MulDiv(16, win32::ScreenDpi(), 96);
        const COLORREF groupColours[] = {RGB(40, 110, 220), RGB(230, 140, 30), RGB(60, 170, 90)};
        for (COLORREF c : groupColours) groups.push_back(RoundIcon(c, groupSize));
        const COLORREF entryColours[] = {RGB(50, 120, 230), RGB(220, 80, 60),  RGB(150, 90, 200), RGB(30, 160, 190),
                                         RGB(90, 150, 60),  RGB(230, 160, 20), RGB(200, 50, 50),  RGB(110, 110, 130),
                                         RGB(40, 140, 220), RGB(30, 170, 120), RGB(200, 120, 40), RGB(220, 70, 140)};
        for (COLORREF c : entryColours) entries.push_back(RoundIcon(c, entrySize));
    }
    std::vector<win32::PicturePtr> groups, entries;
};

// Adds the menu as the main window does: each group, then its entries.
inline void AddProgramMenu(shell::XPSideMenu& menu, const MenuIcons& icons) {
    size_t next = 0;
    for (int g = 0; g < static_cast<int>(Groups().size()); ++g) {
        const Group& group = Groups()[g];
        menu.AddGroup(group.caption, group.style, group.style, 1500, true, icons.groups[g]->icon());
        for (; next < Entries().size() && Entries()[next].group == g; ++next) {
            const Entry& e = Entries()[next];
            menu.AddItem(static_cast<std::int16_t>(g), e.caption, 2400, e.link, false, true,
                         icons.entries[next]->icon(), e.description);
        }
    }
}

inline POINT Centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

inline LPARAM At(POINT p) { return MAKELPARAM(p.x, p.y); }

inline bool Empty(const RECT& r) { return IsRectEmpty(&r) != FALSE; }

inline bool Within(const RECT& inner, const RECT& outer) {
    RECT common{};
    return IntersectRect(&common, &inner, &outer) && EqualRect(&common, &inner);
}

// A frameless top-level window in the main window's grey; shown without being activated when asked.
class Host : public win32::Window {
public:
    Host(int width, int height, bool shown) {
        RegisterClassOnce("KorvaneSideMenuTestHost", 0);
        CreateAttached(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, "KorvaneSideMenuTestHost", "", WS_POPUP | WS_CLIPCHILDREN,
                       0, 0, width, height, nullptr, nullptr);
        if (shown) ShowWindow(hwnd(), SW_SHOWNOACTIVATE);
    }

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_ERASEBKGND || message == WM_PRINTCLIENT) {
            RECT r{};
            GetClientRect(hwnd(), &r);
            SetDCBrushColor(reinterpret_cast<HDC>(wParam), RGB(224, 224, 224));
            FillRect(reinterpret_cast<HDC>(wParam), &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
            return 1;
        }
        return Window::HandleMessage(message, wParam, lParam);
    }
};

// A menu in the main window's strip, with what it reports written down in
// order: "status:<text>" and "click:<group>,<entry>". Filled with the
// program's menu unless told otherwise.
class MenuUnderTest {
public:
    using Fill = std::function<void(shell::XPSideMenu&, const MenuIcons&)>;

    explicit MenuUnderTest(bool shown = false, int extraWidth = 0, const Fill& fill = AddProgramMenu)
        : width(win32::TwipsToPixels(kStripTwipsWide, win32::ScreenDpi())),
          height(win32::TwipsToPixels(kStripTwipsHigh, win32::ScreenDpi())),
          host(width + extraWidth, height, shown) {
        menu.Create(host.hwnd(), 0, 0, width, height, 101);
        fill(menu, icons);
        menu.ItemClick = [this](int g, int e) {
            events.push_back("click:" + std::to_string(g) + "," + std::to_string(e));
        };
        menu.StatusText = [this](const std::string& text) { events.push_back("status:" + text); };
    }

    void Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) { SendMessageA(menu.hwnd(), message, wParam, lParam); }
    void MoveTo(POINT p) { Send(WM_MOUSEMOVE, 0, At(p)); }
    void Press(POINT p) { Send(WM_LBUTTONDOWN, MK_LBUTTON, At(p)); }
    void Release(POINT p) { Send(WM_LBUTTONUP, 0, At(p)); }
    void Click(POINT p) {
        Press(p);
        Release(p);
    }
    void Key(WPARAM key) { Send(WM_KEYDOWN, key, 1); }
    // What was reported since the last call.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    int width, height;
    MenuIcons icons;
    Host host;
    shell::XPSideMenu menu;
    std::vector<std::string> events;
};

}  // namespace sidemenutest
