#pragma once
// The side menu: a navigation pane of groups, each a header with an icon and a
// caption over a box of entries, which the main window fills and listens to.
//
// The add operations take a few numbers and flags whose meaning is ours:
//   AddGroup: `style` 0 is the main group, drawn with a dark header; any other
//     value a normal, light one. `style2` and `height` are accepted and
//     ignored: the body follows the header's style, and every header is as
//     tall as the font needs. `expanded` opens the group at the start.
//   AddItem: `width` is accepted and ignored (a caption takes the room it
//     needs, cut with an ellipsis only if the pane is too narrow). `link`
//     non-zero marks a web page: an arrow pointing out follows the caption.
//     `bold` draws the caption bold; `enabled` false draws it grey, and it
//     neither reports, nor takes the focus, nor clicks. An entry for a group
//     that does not exist is ignored.
// Icons are drawn 20 pixels square on headers and 16 on entries (at 96 DPI)
// and are not owned: they must outlive the menu. A null icon leaves its place
// empty.
//
// Mouse: the pointer over an entry's icon or caption, or over a header, shows a
// hand and lights the caption; a click (press and release on the same one)
// raises ItemClick for an entry and opens or closes a group for a header.
// Keyboard: a tab stop; Up and Down move the focus mark through headers and
// entries, Enter or Space acts as a click on it.
// StatusText reports an entry's description when the pointer comes onto it
// and when the focus mark is moved onto it.
// Content taller than the control is cut at the bottom: the program's menu
// fits its strip, and both scale with the DPI alike.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/side_menu_layout.h"
#include "shell/side_menu_metrics.h"
#include "shell/side_menu_model.h"
#include "win32/window.h"

namespace shell {

class XPSideMenu final : public win32::Window {
public:
    XPSideMenu();
    ~XPSideMenu() override;

    // A child window of `parent` at (x, y), width x height pixels, with control id `id`.
    void Create(HWND parent, int x, int y, int width, int height, int id);
    void AddGroup(const std::string& caption, std::int32_t style, std::int32_t style2, std::int16_t height,
                  bool expanded, HICON icon);
    void AddItem(std::int16_t group, const std::string& caption, std::int16_t width, std::int32_t link, bool bold,
                 bool enabled, HICON icon, const std::string& description);
    int GroupCount() const;
    int ItemCount(int group) const;
    // Where an entry is drawn now (its icon and caption), in client pixels;
    // empty while its group is closed or for an index out of range.
    RECT ItemRect(int group, int entry) const;
    // Where a group's header is drawn, in client pixels; empty for an index out of range.
    RECT HeaderRect(int group) const;

    // Draws the whole control, its top left corner at (0, 0) of `dc`, through an off-screen bitmap.
    void PaintContent(HDC dc) const;

    std::function<void(int group, int entry)> ItemClick;  // 0-based, in the order added
    std::function<void(const std::string& text)> StatusText;

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Relayout();
    void Redraw(const MenuSpot& spot);
    // The spot under `p` that answers the user: a header or an enabled, shown entry.
    MenuSpot LiveSpotAt(POINT p) const;
    void SetHover(const MenuSpot& spot);
    void MoveFocus(int step);
    void SetFocusMark(const MenuSpot& spot);
    void Toggle(int group);
    void Activate(const MenuSpot& spot);
    void Report(const MenuSpot& entry);

    void SideMenu_Paint();
    void SideMenu_Size();
    void SideMenu_MouseMove(POINT p);
    void SideMenu_MouseLeave();
    void SideMenu_MouseDown(POINT p);
    void SideMenu_MouseUp(POINT p);
    LRESULT SideMenu_SetCursor(WPARAM wParam, LPARAM lParam);
    void SideMenu_KeyDown(WPARAM key);
    LRESULT SideMenu_GetDlgCode(LPARAM lParam) const;
    void SideMenu_FocusChanged();

    std::vector<SideMenuGroup> groups_;
    std::unique_ptr<SideMenuFonts> fonts_;  // made at Create, at the screen's DPI
    std::unique_ptr<SideMenuMetrics> metrics_;
    SideMenuLayout layout_;
    MenuSpot hover_;
    MenuSpot pressed_;
    MenuSpot focus_;
    POINT lastMouse_{};
    bool trackingLeave_ = false;
};

}  // namespace shell
