// The main window's load sequence, its side menu and what the menu's entries do.
#include "shell/mdi_form1.h"

#include <commctrl.h>

#include "resources/icons/menu_icons.h"
#include "shell/side_menu_table.h"

namespace shell {

namespace {

// The pictures of the two image lists by number; the numbers the menu does not
// use hold the program's dial, so every number answers.
constexpr icons::MenuPicture kImageList1[] = {
    icons::MenuPicture::Korvane, icons::MenuPicture::Korvane, icons::MenuPicture::Korvane,
    icons::MenuPicture::Korvane, icons::MenuPicture::InfoAndUpdates, icons::MenuPicture::Options};

constexpr icons::MenuPicture kImageList2[] = {
    icons::MenuPicture::Korvane,      icons::MenuPicture::Korvane,      icons::MenuPicture::Exit,
    icons::MenuPicture::Korvane,      icons::MenuPicture::Guide,        icons::MenuPicture::RamOptimizer,
    icons::MenuPicture::Donations,    icons::MenuPicture::InfoVersion,  icons::MenuPicture::Korvane,
    icons::MenuPicture::Korvane,      icons::MenuPicture::Korvane,      icons::MenuPicture::WebSite,
    icons::MenuPicture::Korvane,      icons::MenuPicture::Korvane,      icons::MenuPicture::Internet,
    icons::MenuPicture::CacheBoost,   icons::MenuPicture::Lan,          icons::MenuPicture::Korvane,
    icons::MenuPicture::SystemBoost,  icons::MenuPicture::Configuration, icons::MenuPicture::Monitor};

template <size_t N>
std::unique_ptr<ImageList> MakeImageList(const icons::MenuPicture (&pictures)[N], int size) {
    auto list = std::make_unique<ImageList>(size);
    for (icons::MenuPicture picture : pictures) list->Add(icons::MenuIcon(picture, size));
    return list;
}

}  // namespace

bool MDIForm1::Load() {
    if (IsLoaded()) return true;
    if (!CreateWindows()) return false;
    BuildSideMenu();
    pane_.Load(mdiClient_);
    // The optimizer window on its RAM panel while the main window is still
    // hidden: the main window comes on screen only once its load has ended,
    // whole, and with "Hide at startup" not at all (the program starts in the tray).
    ShowWindow(pane_.Window(), SW_SHOW);
    ShowPanel(optimizer::PanelId::FrameRAM);
    if (pane_.HideAtStartup()) return true;
    ShowWindow(hwnd(), SW_SHOWNORMAL);
    UpdateWindow(hwnd());
    return true;
}

void MDIForm1::BuildSideMenu() {
    // Pictures at the sizes the menu draws them, for the screen's DPI.
    imageList1_ = MakeImageList(kImageList1, MulDiv(20, dpi_, 96));
    imageList2_ = MakeImageList(kImageList2, MulDiv(16, dpi_, 96));
    for (size_t g = 0; g < kMenuGroups.size(); ++g) {
        const MenuGroup& group = kMenuGroups[g];
        sideMenu_.AddGroup(group.caption, group.style, group.style, 1500, true, imageList1_->Picture(group.picture));
        for (const MenuEntry& entry : kMenuEntries)
            if (entry.group == static_cast<int>(g))
                sideMenu_.AddItem(static_cast<std::int16_t>(g), entry.caption, 2400, entry.link, false, true,
                                  imageList2_->Picture(entry.picture), entry.description);
    }
}

void MDIForm1::ShowPanel(optimizer::PanelId panel) { pane_.ShowPanel(panel); }

void MDIForm1::XPSideMenu1_ItemClick(int group, int entry) {
    const MenuEntry* e = FindMenuEntry(group, entry);
    if (!e) return;
    switch (e->action) {
    case MenuAction::ShowPanel: ShowPanel(e->panel); break;
    case MenuAction::Exit: ExitQuestion(); break;
    case MenuAction::Info: frmInfo_.Load(mdiClient_); break;
    case MenuAction::Browse: {
        std::string address = kProductHost;
        address += e->path;
        OpenBrowser(address, *seams_.opener);  // a failed start shows nothing
        break;
    }
    }
}

void MDIForm1::XPSideMenu1_StatusText(const std::string& text) {
    SendMessageA(statusBar_, SB_SIMPLE, FALSE, 0);
    int parts[] = {-1};
    SendMessageA(statusBar_, SB_SETPARTS, 1, reinterpret_cast<LPARAM>(parts));
    SendMessageA(statusBar_, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void MDIForm1::ExitQuestion() {
    if (seams_.messages->Show(hwnd(), "Vuoi Uscire da Korvane?", win32::kAppTitle, MB_YESNO) == IDYES) Unload();
}

}  // namespace shell
