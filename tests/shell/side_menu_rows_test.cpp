// Every entry of the main window's side menu as the user meets it: the
// picture drawn beside it compared pixel by pixel with the image list's
// picture of the number its row names, its caption as drawn, the arrow that
// marks a web page, the status line while it is pointed at and what a click on
// it does. The rows are written out here, not taken from the program's table.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "app/main_window.h"
#include "shell/mdi_form1.h"
#include "shell/side_menu_metrics.h"
#include "tests/shell/optimizer_on_fakes.h"
#include "tests/support/client_pixels.h"
#include "tests/support/temp_folder.h"
#include "win32/gdi.h"
#include "win32/twips.h"

namespace shell {
namespace {

using optimizer::PanelId;
using namespace optimizer::testing;
using namespace shell::testing;
using testsupport::ClientPixels;

// The ink of an entry's caption in its resting state.
constexpr COLORREF kEntryInk = RGB(32, 72, 160);

// Pixels of a picture made on a bitmap like the screen's, as the menu makes
// its own, over a ground of one colour.
class Canvas {
public:
    Canvas(int width, int height, COLORREF ground)
        : screen_(nullptr), dc_(screen_.get()), bitmap_(CreateCompatibleBitmap(screen_.get(), width, height)),
          select_(dc_.get(), bitmap_.get()), width_(width), height_(height) {
        const RECT all{0, 0, width, height};
        SetDCBrushColor(dc_.get(), ground);
        FillRect(dc_.get(), &all, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    }
    HDC dc() const { return dc_.get(); }
    // Pixels that differ from `drawn` placed with this canvas's corner at (left, top).
    int Differences(const ClientPixels& drawn, int left, int top) const {
        int n = 0;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) n += GetPixel(dc_.get(), x, y) != drawn.At(left + x, top + y);
        return n;
    }
    int Differences(const Canvas& other) const {
        int n = 0;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) n += GetPixel(dc_.get(), x, y) != GetPixel(other.dc(), x, y);
        return n;
    }

private:
    win32::WindowDC screen_;
    win32::MemoryDC dc_;
    win32::Bitmap bitmap_;
    win32::SelectScope select_;
    int width_, height_;
};

struct MenuRow {
    int group, entry;
    const char* caption;
    int picture;  // its number in the entries' image list, from 1
    bool arrow;   // a web page: an arrow after the caption
    const char* status;
    const char* seen;    // the panel seen after the click
    const char* opened;  // the address the browser got, or ""
    bool question;       // the exit question (answered No)
    bool info;           // the version-info window
};

// Clicked in this order: an entry that shows no panel leaves the last one seen.
const MenuRow kRows[] = {
    {0, 0, "Ram Optimizer", 6, false, "Defragmentation RAM and SwapFile ", "FrameRAM", "", false, false},
    {0, 1, "System Boost", 19, false, "Increases a Windows Performances", "FrameSYS", "", false, false},
    {0, 2, "Cache Boost", 16, false, "Increases Hard Disk access speed", "FrameCACHE", "", false, false},
    {0, 3, "Internet Acceleration", 15, false, "Internet Connections optimization", "FrameINTERNET", "", false,
     false},
    {0, 4, "LAN Optimizer", 17, false, "LAN Network optimization", "FrameLAN", "", false, false},
    {0, 5, "Defrag Activity Monitor", 21, false, "Analysis Defrag activity", "FrameMonitor", "", false, false},
    {0, 6, "Exit", 3, false, "End Korvane", "FrameMonitor", "", true, false},
    {1, 0, "Configuration", 20, false, "Program Options", "FrameCONFIG", "", false, false},
    {2, 0, "Info version", 8, false, "Korvane version info", "FrameCONFIG", "", false, true},
    {2, 1, "Web Site", 12, true, "Click to visit internet site", "FrameCONFIG",
     "http://www.korvane.example/korvane/index_en.htm", false, false},
    {2, 2, "On-line Guide", 5, true, "On-line Guide of Korvane", "FrameCONFIG",
     "http://www.korvane.example/korvane/istruzioni_en.htm", false, false},
    {2, 3, "Make Donations", 7, true, "Visit the page of Donations", "FrameCONFIG",
     "http://www.korvane.example/donations/donazioni.htm", false, false},
};

std::string Pair(const MenuRow& row) { return std::to_string(row.group) + "," + std::to_string(row.entry); }

class SideMenuRows : public ::testing::Test, protected FakeMachine {
protected:
    RecordingOpener opener;
    testsupport::TempFolder folder{"KorvaneMenuRows"};
    std::unique_ptr<app::Optimizer> optimizer;
    std::unique_ptr<MDIForm1> main;
    const int dpi = win32::ScreenDpi();
    const SideMenuFonts fonts{dpi};
    const SideMenuMetrics metrics{dpi, fonts.LineHeight()};

    void SetUp() override {
        optimizer = OptimizerOnFakes(*this, [this] { return folder.path(); });
        main = std::make_unique<app::MainWindow>(*optimizer, MainSeams{&messages, &opener, nullptr});
        main->Ended = [] {};
        ASSERT_TRUE(main->Load());
    }
    void TearDown() override {
        main.reset();
        optimizer.reset();
    }

    HWND menu() { return main->XPSideMenu1().hwnd(); }
    RECT Item(const MenuRow& row) { return main->XPSideMenu1().ItemRect(row.group, row.entry); }
    // Where the entry's picture stands: at the left of where it answers, centred on its row.
    RECT PictureRect(const MenuRow& row) {
        const RECT hit = Item(row);
        const int size = metrics.entryIcon;
        const int left = hit.left + metrics.hitPad, top = hit.top + (hit.bottom - hit.top - size) / 2;
        return RECT{left, top, left + size, top + size};
    }
    std::string Seen() {
        std::string seen;
        for (PanelId p : optimizer::PanelStack)
            if (optimizer->window().panel(p).Visible()) seen = std::string(optimizer::PanelName(p));
        return seen;
    }
    std::string StatusLine() {
        char text[256] = {};
        SendMessageA(main->statusBar(), SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(text));
        return text;
    }
    LPARAM CentreOf(const MenuRow& row) {
        const RECT r = Item(row);
        return MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
};

// Drawn at rest, every entry shows exactly the image list's picture of its
// number, then its caption, then the arrow only if it opens a web page.
TEST_F(SideMenuRows, EveryEntryShowsThePictureCaptionAndArrowOfItsRow) {
    SendMessageA(menu(), WM_MOUSELEAVE, 0, 0);
    const ClientPixels drawn(menu());
    const int size = metrics.entryIcon;
    std::vector<std::unique_ptr<Canvas>> pictures;
    for (const MenuRow& row : kRows) {
        SCOPED_TRACE(Pair(row) + " \"" + row.caption + "\"");
        const RECT at = PictureRect(row);
        ASSERT_GT(at.left, 0);
        // The body's own colour just left of the picture, inside where the entry answers.
        const COLORREF ground = drawn.At(at.left - 1, at.top);
        auto picture = [&](int number) {
            auto canvas = std::make_unique<Canvas>(size, size, ground);
            DrawIconEx(canvas->dc(), 0, 0, main->ImageList2().Picture(number), size, size, 0, nullptr, DI_NORMAL);
            return canvas;
        };
        ASSERT_NE(main->ImageList2().Picture(row.picture), nullptr) << "picture " << row.picture;
        auto expected = picture(row.picture);
        if (expected->Differences(drawn, at.left, at.top) != 0) {
            int shown = 0;
            for (int n = 1; n <= main->ImageList2().Count() && !shown; ++n)
                if (picture(n)->Differences(drawn, at.left, at.top) == 0) shown = n;
            ADD_FAILURE() << "drawn with the image list's picture " << shown << " (0: none of them) instead of "
                          << row.picture;
        }

        const RECT hit = Item(row);
        const int textLeft = at.right + metrics.iconGap, textWidth = fonts.TextWidth(row.caption, false);
        const int rowHeight = hit.bottom - hit.top;
        Canvas text(textWidth, rowHeight, ground);
        {
            win32::SelectScope font(text.dc(), fonts.Get(false, false));
            SetBkMode(text.dc(), TRANSPARENT);
            SetTextColor(text.dc(), kEntryInk);
            RECT box{0, 0, textWidth, rowHeight};
            DrawTextA(text.dc(), row.caption, -1, &box, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
        }
        EXPECT_EQ(text.Differences(drawn, textLeft, hit.top), 0) << "the caption drawn is not \"" << row.caption << "\"";

        // From the caption's end to the body's white edge: only the arrow, if any.
        const int bodyRight = main->XPSideMenu1().HeaderRect(row.group).right - 1;
        int ink = 0;
        for (int y = hit.top; y < hit.bottom; ++y)
            for (int x = textLeft + textWidth; x < bodyRight; ++x) ink += drawn.At(x, y) != ground;
        if (row.arrow) EXPECT_GT(ink, 5) << "no arrow after a web page's caption";
        else EXPECT_EQ(ink, 0) << "something drawn after the caption of an entry that opens no web page";

        pictures.push_back(std::move(expected));
    }
    // Each row's picture is one of its own, so a picture at the wrong row shows.
    for (size_t i = 0; i < pictures.size(); ++i)
        for (size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_GT(pictures[i]->Differences(*pictures[j]), 0) << Pair(kRows[i]) << " and " << Pair(kRows[j]);
}

// Pointed at, every entry puts its description on the status line; clicked,
// it shows its panel, asks the exit question, opens the info window or sends
// the browser to its page, and nothing else.
TEST_F(SideMenuRows, EveryEntryPointedAtAndClickedDoesWhatItsRowSays) {
    messages.answer = IDNO;
    for (const MenuRow& row : kRows) {
        SCOPED_TRACE(Pair(row) + " \"" + row.caption + "\"");
        opener.opened.clear();
        messages.shown.clear();
        SendMessageA(menu(), WM_MOUSEMOVE, 0, CentreOf(row));
        EXPECT_EQ(StatusLine(), row.status);
        SendMessageA(menu(), WM_LBUTTONDOWN, MK_LBUTTON, CentreOf(row));
        SendMessageA(menu(), WM_LBUTTONUP, 0, CentreOf(row));
        EXPECT_EQ(Seen(), row.seen);
        EXPECT_EQ(opener.opened, *row.opened ? std::vector<std::string>{row.opened} : std::vector<std::string>{});
        if (row.question) {
            ASSERT_EQ(messages.shown.size(), 1u);
            EXPECT_EQ(messages.shown[0].text, "Vuoi Uscire da Korvane?");
            EXPECT_EQ(messages.shown[0].caption, "Korvane2");
            EXPECT_EQ(messages.shown[0].type, static_cast<UINT>(MB_YESNO));
        } else {
            EXPECT_TRUE(messages.shown.empty());
        }
        EXPECT_EQ(main->frmInfo().IsOpen(), row.info);
        main->frmInfo().Unload();
        EXPECT_TRUE(main->IsLoaded());
    }
}

}  // namespace
}  // namespace shell
