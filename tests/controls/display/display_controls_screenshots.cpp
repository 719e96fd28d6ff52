// Renders samples of the bar gauge and the graph meter to progbar.png and
// xgraphmeter.png in the folder given as the one argument.
#include <windows.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controls/prog_bar.h"
#include "controls/x_graph_meter.h"
#include "tests/support/png_writer.h"
#include "win32/colour.h"
#include "win32/gdi.h"

namespace {

// With kMiB as a 64-bit value, products such as 1536 * kMiB and 6LL * 1024 * kMiB are computed in
// 64 bits.
constexpr std::int64_t kMiB = 1024 * 1024;

// A caption is text placed at (x, y) in the parent's coordinates.
struct Caption {
    int x, y;
    std::string text;
};

// Draws a control's single border, if it has one, and its inner area where the
// window shows them.
void DrawChild(HDC dc, HWND parent, HWND child) {
    RECT outer{};
    GetWindowRect(child, &outer);
    // The window rect, mapped to the parent, is where the one-pixel frame goes. The client area,
    // printed next, lies inside it.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&outer), 2);
    if (GetWindowLongPtrA(child, GWL_STYLE) & WS_BORDER) FrameRect(dc, &outer, GetSysColorBrush(COLOR_WINDOWFRAME));
    POINT inner{0, 0};
    // The client origin mapped into the parent places the inner area past any border.
    MapWindowPoints(child, parent, &inner, 1);
    POINT old{};
    // The viewport is shifted so that the control paints its client (0, 0) at that point, then
    // restored for the next control.
    SetViewportOrgEx(dc, inner.x, inner.y, &old);
    SendMessageA(child, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    SetViewportOrgEx(dc, old.x, old.y, nullptr);
}

// Draws each control (border and inner area) at its place in the parent, the
// captions beside them, and saves the result.
bool SaveComposite(HWND parent, const std::vector<HWND>& children, const std::vector<Caption>& captions,
                   int width, int height, const std::string& path) {
    win32::WindowDC screen(nullptr);
    win32::MemoryDC dc(screen.get());
    win32::Bitmap canvas(CreateCompatibleBitmap(screen.get(), width, height));
    {
        win32::SelectScope select(dc.get(), canvas.get());
        const RECT all{0, 0, width, height};
        FillRect(dc.get(), &all, GetSysColorBrush(COLOR_BTNFACE));
        // In TRANSPARENT mode, captions do not paint a background box over the button-face fill.
        SetBkMode(dc.get(), TRANSPARENT);
        SetTextColor(dc.get(), GetSysColor(COLOR_BTNTEXT));
        win32::SelectScope font(dc.get(), GetStockObject(DEFAULT_GUI_FONT));
        // Captions go first and the controls after them, so a control would cover any caption that
        // overlaps it.
        for (const Caption& c : captions) TextOutA(dc.get(), c.x, c.y, c.text.c_str(), static_cast<int>(c.text.size()));
        for (HWND child : children) DrawChild(dc.get(), parent, child);
    }
    // The canvas is still selected into dc until the block above closes; it is read only after
    // that.
    return testsupport::WritePng(path, width, height, testsupport::BitmapRgb(canvas.get(), width, height));
}

// Turns a position and a size into the RECT form that the controls take.
RECT At(int x, int y, int w, int h) { return RECT{x, y, x + w, y + h}; }

// 65280 is 0x00FF00, green in COLORREF order, and 255 is red. BorderStyle 0 leaves the gauge
// without a border.
controls::PropertyBag RamPanelGauge() {
    controls::PropertyBag bag;
    bag.Write("BackColor", std::int64_t{65280});
    bag.Write("BarColor", std::int64_t{255});
    bag.Write("BorderStyle", std::int64_t{0});
    return bag;
}

// Captions match the fills: 320 of 512 MiB is 62.5 %, and 1536 MiB of 6 GiB is 25 %. The cpu gauge
// keeps the default range of 0 to 100, so 87 shows 87 %.
bool ProgBarSample(HWND parent, const std::string& folder) {
    controls::ProgBar memory(parent, At(150, 10, 200, 14), RamPanelGauge());
    memory.SetMin(0);
    memory.SetMax(512 * kMiB);
    memory.SetValue(320 * kMiB);
    controls::ProgBar pageFile(parent, At(150, 34, 200, 14), RamPanelGauge());
    pageFile.SetMin(0);
    pageFile.SetMax(6LL * 1024 * kMiB);
    pageFile.SetValue(1536 * kMiB);
    controls::ProgBar cpu(parent, At(150, 58, 200, 14), RamPanelGauge());
    cpu.SetValue(87);
    controls::ProgBar standard(parent, At(150, 82, 200, 16));  // the defaults: bordered, system colours
    controls::ProgBar vertical(parent, At(370, 10, 20, 88));
    vertical.SetVertical(true);
    vertical.SetValue(70);
    // Five gauges with five captions, on a 440 x 108 canvas.
    return SaveComposite(parent, {memory.hwnd(), pageFile.hwnd(), cpu.hwnd(), standard.hwnd(), vertical.hwnd()},
                         {{8, 10, "320 of 512 MiB (62.5 %)"},
                          {8, 34, "1.5 of 6 GiB (25 %)"},
                          {8, 58, "87 %"},
                          {8, 82, "defaults (50 %)"},
                          {396, 48, "70 %"}},
                         440, 108, folder + "/progbar.png");
}

// A load that drifts and spikes, as a processor graph shows it.
int SampleLoad(int i) {
    // Two sines around 45 keep the wave between 0 and 90. At i = 0 it is exactly 45.
    const double wave = 45 + 30 * std::sin(i / 9.0) + 15 * std::sin(i / 2.3);
    // Every 23rd tick (0, 23, 46, ...) is a spike to 100.
    return static_cast<int>(std::lround(i % 23 == 0 ? 100 : wave));
}

// The colour a tick picks by the value: green, yellow, red.
std::uint32_t LoadColour(int value) { return value < 50 ? 0x00C000u : value < 80 ? 0x00E0E0u : 0x0000FFu; }

bool XGraphMeterSample(HWND parent, const std::string& folder) {
    controls::PropertyBag flat;
    flat.Write("BackColor", std::int64_t{0});
    flat.Write("Flat", std::int64_t{0});
    controls::XGraphMeter cpu(parent, At(120, 10, 128, 25), flat);
    controls::XGraphMeter ram(parent, At(120, 45, 128, 25), flat);
    controls::XGraphMeter inverted(parent, At(120, 80, 128, 25), flat);
    inverted.SetInverted(true);
    controls::XGraphMeter wide(parent, At(120, 115, 300, 60));  // defaults: bordered, system colours
    wide.SetBarWidth(3);
    // The foreground colour is set just before each Update, so each tick is coloured by its own
    // value.
    for (int i = 0; i < 140; ++i) {
        const int load = SampleLoad(i);
        // The memory curve moves between 35 and 75.
        const int memory = 55 + static_cast<int>(std::lround(20 * std::sin(i / 25.0)));
        cpu.SetForeColor(LoadColour(load));
        cpu.Update(load);
        ram.SetForeColor(LoadColour(memory));
        ram.Update(memory);
        inverted.SetForeColor(LoadColour(load));
        inverted.Update(load);
        wide.Update(load);
    }
    return SaveComposite(parent, {cpu.hwnd(), ram.hwnd(), inverted.hwnd(), wide.hwnd()},
                         {{8, 16, "processor load"}, {8, 51, "RAM load"}, {8, 86, "inverted"}, {8, 138, "bordered, 3 px"}},
                         440, 185, folder + "/xgraphmeter.png");
}

}  // namespace

int main(int argc, char** argv) {
    // Returns 2 with no folder argument, and 1 when the window cannot be made or a picture is not
    // saved.
    if (argc < 2) return 2;
    const std::string folder = argv[1];
    // A popup with no WS_VISIBLE is never shown; it is only a parent for the controls.
    HWND parent = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 640, 480, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    if (!parent) return 1;
    // If the gauge picture fails, the && skips the meter picture.
    const bool ok = ProgBarSample(parent, folder) && XGraphMeterSample(parent, folder);
    DestroyWindow(parent);
    return ok ? 0 : 1;
}
