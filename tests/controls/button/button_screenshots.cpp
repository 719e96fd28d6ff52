// Renders rows of skinned buttons in each of the five states to one PNG.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/my_button.h"
#include "controls/transparent_blit.h"
#include "tests/controls/button/button_host.h"
#include "tests/support/png_writer.h"
#include "win32/gdi.h"

namespace {

using controls::MyButton;

// kCellW is the horizontal pitch of one state column, and kCols is the five states, so the sheet
// is 5 * 110 + 10 = 560 pixels wide.
constexpr int kCellW = 110, kCols = 5;

// CopyIcon gives the picture an icon handle of its own, separate from the shared system icon that
// LoadIconA returns.
win32::PicturePtr SampleIcon() { return win32::Picture::FromIcon(CopyIcon(LoadIconA(nullptr, IDI_INFORMATION))); }

// A 16 x 16 bitmap picture: a dark-green disc on magenta, the transparent colour.
win32::PicturePtr SampleBitmap() {
    // The bitmap is made compatible with the screen so that it has the screen's colour format.
    win32::WindowDC screen(nullptr);
    win32::Bitmap bmp(CreateCompatibleBitmap(screen.get(), 16, 16));
    {
        // The inner block ends the memory DC and its selections before the bitmap is released to
        // the picture; a bitmap still selected into a DC cannot be selected into another.
        win32::MemoryDC dc(screen.get());
        win32::SelectScope holdBitmap(dc.get(), bmp.get());
        win32::Brush magenta(CreateSolidBrush(RGB(255, 0, 255)));
        const RECT all{0, 0, 16, 16};
        FillRect(dc.get(), &all, magenta.get());
        win32::Brush green(CreateSolidBrush(RGB(0, 110, 40)));
        win32::SelectScope holdBrush(dc.get(), green.get());
        // With the null pen the disc has no outline; Ellipse fills it with the green brush. The
        // right and bottom bounds are exclusive, so the disc covers pixels 1 to 15 and leaves row
        // and column 0 magenta.
        win32::SelectScope holdPen(dc.get(), GetStockObject(NULL_PEN));
        Ellipse(dc.get(), 1, 1, 16, 16);
    }
    return win32::Picture::FromBitmap(bmp.Release());
}

// A button's image at (x, y) of `dc`.
void PrintAt(HDC dc, HWND button, int x, int y) {
    POINT origin{};
    // The viewport origin is moved so the button's client coordinates (0, 0) land at (x, y). The
    // old origin is restored afterwards, so each call starts from the same place.
    SetViewportOrgEx(dc, x, y, &origin);
    SendMessageA(button, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
}

// Brings a button into state `s` the way input would.
void Drive(MyButton& b, int s) {
    // States are numbered 1 to 5: 1 normal, 2 focused, 3 hovered (a mouse move at 5, 5), 4 pressed
    // (focus, then a space key down), 5 disabled.
    const HWND h = b.hwnd();
    switch (s) {
    case 1: break;
    case 2: SendMessageA(h, WM_SETFOCUS, 0, 0); break;
    case 3: SendMessageA(h, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5)); break;
    case 4:
        SendMessageA(h, WM_SETFOCUS, 0, 0);
        SendMessageA(h, WM_KEYDOWN, VK_SPACE, 0);
        break;
    case 5: b.SetEnabled(false); break;
    }
    // Drops any mouse capture the messages above left with this thread before the next button is
    // made.
    ReleaseCapture();
}

}  // namespace

int main(int argc, char** argv) {
    // Pictures are written to the folder named by the first argument, or to the current folder.
    const std::string out = argc > 1 ? argv[1] : ".";
    struct Row {
        const char* label;
        int width, height;
        void (*setup)(MyButton&);
        // When true, the row is built with the GdiTransparentBlt lookup returning nothing, so it
        // draws by the mask path.
        bool maskPath;  // without GdiTransparentBlt
    };
    // These are static so that the capture-free lambdas below can use them and still convert to
    // the Row's plain function pointer.
    static win32::PicturePtr icon = SampleIcon(), bitmap = SampleBitmap();
    auto displaced = [](MyButton& b) { b.SetDisplaceText(1); };
    auto focusRect = [](MyButton& b) { b.SetDisplaceText(1); b.SetDrawFocus(3); };
    auto iconLeft = [](MyButton& b) { b.SetPicture(icon); b.SetPicturePos(controls::kPictureLeft); };
    auto bitmapRight = [](MyButton& b) { b.SetPicture(bitmap); b.SetPicturePos(controls::kPictureRight); };
    auto bitmapCentre = [](MyButton& b) { b.SetPicture(bitmap); b.SetPicturePos(controls::kPictureCentre); };
    auto iconAbove = [](MyButton& b) { b.SetPicture(icon); b.SetPicturePos(controls::kPictureAbove); };
    auto embossed = [](MyButton& b) {
        b.SetTextColorDisabled(RGB(128, 128, 128));
        b.SetTextColorDisabled2(RGB(255, 255, 255));
    };
    auto nothing = [](MyButton&) {};
    auto tiled = [](MyButton& b) { b.SetFillWithColor(false); };
    auto plain = [](MyButton& b) { b.SetSkinPictureName(""); };
    // There are 13 rows. Rows with the same setup and true maskPath repeat an earlier look, drawn
    // the other way.
    const std::vector<Row> rows = {
        {"Defrag", 89, 25, displaced, false},
        {"&Applica", 81, 25, focusRect, false},
        {"Icon left", 100, 36, iconLeft, false},
        {"Bitmap", 100, 30, bitmapRight, false},
        {"", 60, 30, bitmapCentre, false},
        {"Above", 100, 56, iconAbove, false},
        {"Embossed", 81, 25, embossed, false},
        {"A text far too long for it", 81, 25, nothing, false},
        {"Tiled middle", 100, 36, tiled, false},
        {"Plain (no skin)", 100, 25, plain, false},
        {"Mask: icon", 100, 36, iconLeft, true},
        {"Mask: bitmap", 100, 30, bitmapRight, true},
        {"Mask", 81, 25, displaced, true},
    };

    // 10 + 40 is the margin plus room for the art strip. With the row heights (404 in all) plus 13
    // gaps of 8, the height is 558 pixels.
    int height = 10 + 40;
    for (const Row& row : rows) height += row.height + 8;
    const int width = kCols * kCellW + 10;
    buttontest::Host host(width, height, true);
    std::vector<std::unique_ptr<MyButton>> buttons;
    int y = 5;
    for (const Row& row : rows) {
        // The lookup is replaced only while this row's five buttons are built, and is set back
        // right after the row.
        if (row.maskPath) controls::SetTransparentBltLookup([]() -> controls::GdiTransparentBltFn { return nullptr; });
        for (int s = 1; s <= kCols; ++s) {
            // For s = 1 to 5, x is 5, 115, 225, 335 and 445.
            const int x = 5 + (s - 1) * kCellW;
            const RECT rect{x, y, x + row.width, y + row.height};
            // The buttons stay alive in the vector until composing, because WM_PRINTCLIENT needs
            // their windows.
            auto b = std::make_unique<MyButton>(host.hwnd(), rect, MyButton::NewControlProperties(row.label), host.Finder());
            row.setup(*b);
            // Setup runs before Drive, so each state is shown on the button as the row configures
            // it.
            Drive(*b, s);
            buttons.push_back(std::move(b));
        }
        controls::SetTransparentBltLookup(nullptr);
        y += row.height + 8;
    }
    // Leaves the default lookup in place for the zoomed buttons below.
    controls::SetTransparentBltLookup(nullptr);

    // Compose: every button's image at its place on the host's face.
    win32::WindowDC screen(nullptr);
    win32::MemoryDC dc(screen.get());
    win32::Bitmap sheet(CreateCompatibleBitmap(screen.get(), width, height));
    {
        win32::SelectScope hold(dc.get(), sheet.get());
        const RECT all{0, 0, width, height};
        FillRect(dc.get(), &all, GetSysColorBrush(COLOR_BTNFACE));
        for (const auto& b : buttons) {
            RECT r{};
            // GetWindowRect gives screen coordinates. MapWindowPoints converts both corners, as
            // two POINTs, into the host's client coordinates.
            GetWindowRect(b->hwnd(), &r);
            MapWindowPoints(nullptr, host.hwnd(), reinterpret_cast<POINT*>(&r), 2);
            PrintAt(dc.get(), b->hwnd(), r.left, r.top);
        }
        // The hand cursor and the skin strip at the bottom, for a look at the art.
        const int bottom = height - 44;
        DrawIconEx(dc.get(), 5, bottom, controls::HandCursorPicture()->icon(), 32, 32, 0, nullptr, DI_NORMAL);
        win32::MemoryDC skin(dc.get());
        win32::SelectScope holdSkin(skin.get(), controls::DefaultSkinPicture()->bitmap());
        // The skin's 150 x 21 corner is stretched to 300 x 42, twice its size.
        StretchBlt(dc.get(), 60, bottom, 300, 42, skin.get(), 0, 0, 150, 21, SRCCOPY);
    }

    // The five states of the program's 81 x 25 button, four times enlarged, one under the other.
    constexpr int kZoom = 4, kZw = 81, kZh = 25;
    // zw = 81 * 4 + 10 = 334. zh = 5 * (100 + 6) + 4 = 534: five enlarged buttons, each followed
    // by a 6-pixel gap.
    const int zw = kZw * kZoom + 10, zh = 5 * (kZh * kZoom + 6) + 4;
    win32::Bitmap zoom(CreateCompatibleBitmap(screen.get(), zw, zh));
    {
        win32::SelectScope hold(dc.get(), zoom.get());
        const RECT all{0, 0, zw, zh};
        FillRect(dc.get(), &all, GetSysColorBrush(COLOR_BTNFACE));
        // One 81 x 25 bitmap receives each button at the origin. It is then stretched into the
        // zoom sheet at y = 4 + (s - 1) * 106.
        win32::MemoryDC one(screen.get());
        win32::Bitmap oneImage(CreateCompatibleBitmap(screen.get(), kZw, kZh));
        win32::SelectScope holdOne(one.get(), oneImage.get());
        for (int s = 1; s <= kCols; ++s) {
            // Each button lives only for one pass of the loop, so the five never exist together.
            MyButton b(host.hwnd(), RECT{0, 0, kZw, kZh}, MyButton::NewControlProperties("Defrag"), host.Finder());
            b.SetDisplaceText(1);
            Drive(b, s);
            SendMessageA(b.hwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(one.get()), PRF_CLIENT);
            StretchBlt(dc.get(), 5, 4 + (s - 1) * (kZh * kZoom + 6), kZw * kZoom, kZh * kZoom, one.get(), 0, 0, kZw,
                       kZh, SRCCOPY);
        }
    }
    // The && stops at the first failed write, and the second PNG is then not written. Any failure
    // returns 1.
    const bool ok =
        testsupport::WritePng(out + "/my_button_states.png", width, height, testsupport::BitmapRgb(sheet.get(), width, height)) &&
        testsupport::WritePng(out + "/my_button_zoom.png", zw, zh, testsupport::BitmapRgb(zoom.get(), zw, zh));
    return ok ? 0 : 1;
}
