#pragma once
// The main window MDIForm1 ("Korvane 2.1.1 beta - by Ostrande"): a
// multiple-document frame with the side menu docked at the left, the status
// line at the bottom and, in its client area, the optimizer window with all
// its panels, and for a few seconds at a time the info window and the saved
// notice. Minimising or maximising it hides it: the program goes on in the tray.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "optimizer/panel_stack.h"
#include "shell/client_pane.h"
#include "shell/frm_info.h"
#include "shell/image_list.h"
#include "shell/open_browser.h"
#include "shell/side_menu.h"
#include "win32/message_box.h"
#include "win32/window.h"

namespace shell {

// The tray menu shown where the mouse is, behind a seam: the real one is modal.
// The caller has brought the program's top-level window to the front before.
class TrayMenuPopup {
public:
    virtual ~TrayMenuPopup() = default;
    // The command id of the chosen entry, or 0 when the menu was closed without one.
    virtual UINT Track(HMENU menu, HWND owner) = 0;
};

// TrackPopupMenu at the cursor.
class SystemTrayMenu final : public TrayMenuPopup {
public:
    UINT Track(HMENU menu, HWND owner) override;
    static SystemTrayMenu& Instance();
};

struct MainSeams {
    win32::MessageBoxes* messages = nullptr;  // given by the program: the machine's
    UrlOpener* opener = nullptr;
    TrayMenuPopup* trayMenu = nullptr;
};

class MDIForm1 : public win32::Window {
public:
    static constexpr const char* kCaption = "Korvane 2.1.1 beta - by Ostrande";
    static constexpr const char* kStartText = "Welcome to Korvane";
    // The outer size in the normal state, in twips.
    static constexpr int kWidthTwips = 9195, kHeightTwips = 6730;
    static constexpr int kSideMenuTwips = 3195, kStatusBarTwips = 375;
    static constexpr int kSideMenuId = 1, kStatusBarId = 2, kClientId = 3;

    explicit MDIForm1(ClientPane& pane, MainSeams seams = {});
    ~MDIForm1() override;

    // The load: the side menu, the optimizer window loaded (its whole start-up)
    // and shown on the RAM panel, the window hidden again for "Hide at startup".
    // False when the windows could not be made.
    bool Load();
    // Unloads the info window and the optimizer window (its shut-down), then
    // itself; the program then ends through Ended.
    void Unload();
    bool IsLoaded() const { return hwnd() != nullptr; }

    void ShowPanel(optimizer::PanelId panel);
    // Back on screen in the normal state at its fixed size.
    void ShowNormal();
    void Hide();

    void XPSideMenu1_ItemClick(int group, int entry);
    void XPSideMenu1_StatusText(const std::string& text);

    // A tray notification: the mouse message the icon reports.
    void pic1_MouseMove(UINT mouseMessage);
    void mnuExit_Click();
    // The tray menu's and the panels' ways back to the screen.
    void ShowWithPanel(optimizer::PanelId panel);
    // The taskbar came back (Explorer restarted): the icon is added again.
    void TaskbarCreated();

    HWND mdiClient() const { return mdiClient_; }
    HWND statusBar() const { return statusBar_; }
    XPSideMenu& XPSideMenu1() { return sideMenu_; }
    FrmInfo& frmInfo() { return frmInfo_; }
    ImageList& ImageList1() { return *imageList1_; }
    ImageList& ImageList2() { return *imageList2_; }

    // Runs when the window has gone; the default ends the message loop.
    std::function<void()> Ended;

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool CreateWindows();
    void BuildSideMenu();
    void ExitQuestion();
    void MDIForm_Resize(WPARAM state);
    void LayOut();
    int Px(int twips) const;

    ClientPane& pane_;
    MainSeams seams_;
    int dpi_ = 96;
    XPSideMenu sideMenu_;
    FrmInfo frmInfo_;
    HWND statusBar_ = nullptr;
    HWND mdiClient_ = nullptr;
    std::unique_ptr<ImageList> imageList1_, imageList2_;
    win32::PicturePtr bigIcon_, smallIcon_;
    bool unloading_ = false;
    bool trayBusy_ = false;  // a tray notification is being handled
    UINT taskbarCreated_ = RegisterWindowMessageA("TaskbarCreated");
};

}  // namespace shell
