#pragma once
// The version-info window frmInfo: a small tool window inside the main
// window's client area with the program icon, "Korvane!" and a link to the
// product web site, closed by its own 6000 ms timer or its close box.
// It lies above its siblings; they must clip their siblings (WS_CLIPSIBLINGS),
// or their own paints cover it where they overlap.
#include <windows.h>

#include "shell/open_browser.h"
#include "win32/gdi.h"
#include "win32/picture.h"
#include "win32/timed_window.h"
#include "win32/timer.h"

namespace shell {

class FrmInfo final : public win32::TimedWindow {
public:
    static constexpr const char* kCaption = "Info Relase";
    static constexpr UINT_PTR kTimer2 = 1;
    // Control IDs of the title line and of the link rigo3.
    static constexpr int kTitleId = 1, kRigo3Id = 2;

    // The link opens the web site through `opener`.
    explicit FrmInfo(UrlOpener& opener = SystemUrlOpener::Instance());
    ~FrmInfo() override;
    // Opens the window inside `parent`'s client area, above its other children.
    // While it is open this does nothing: no second window, no timer restart.
    void Load(HWND parent);
    // The link's control while open: a button drawn as underlined text, so
    // the keyboard reaches it and readers get its text.
    HWND rigo3() const { return rigo3_; }
    win32::Timer Timer2{kTimer2, 6000};

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    win32::Timer& ClosingTimer() override { return Timer2; }
    // Draws the window's own client area; the labels draw themselves.
    void Paint(HDC dc) const override;
    void ReleaseResources() override;

private:
    static COLORREF LabelBackground();
    void Timer2_Timer();
    void rigo3_Click();
    // Draws the title line or the link, for the screen and for WM_PRINTCLIENT alike.
    void DrawLabel(const DRAWITEMSTRUCT& item) const;
    void CreateLabels();
    // Enter on the link clicks it, as Space does; the pointer over it is a hand.
    static LRESULT CALLBACK Rigo3Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR self);

    UrlOpener& opener_;
    win32::Font titleFont_;
    win32::Font linkFont_;
    win32::PicturePtr icon_;
    HCURSOR linkCursor_ = nullptr;  // a shared system cursor: nothing to destroy
    // Children of the window, destroyed with it.
    HWND title_ = nullptr;
    HWND rigo3_ = nullptr;
};

}  // namespace shell
