// Time of one DrawState of a skinned button with the default skin: 81 x 25
// (the program's size) and 300 x 60, with GdiTransparentBlt and with the
// mask method; the plain drawing without a skin is the baseline. "drawn" is
// the drawing into the button's image, "shown" adds bringing it to the window.
#include <windows.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "bench/common/bench_util.h"
#include "controls/my_button.h"
#include "controls/my_button_draw.h"
#include "controls/transparent_blit.h"
#include "tests/controls/button/button_host.h"
#include "win32/gdi.h"

namespace {

using controls::MyButton;

constexpr int kDraws = 1000;

// Median microseconds of one call of `draw`, each call timed on its own.
template <class F>
double MedianMicros(F draw) {
    for (int i = 0; i < 20; ++i) draw();  // warm up
    std::vector<double> times;
    times.reserve(kDraws);
    for (int i = 0; i < kDraws; ++i) {
        const double start = bench::NowSeconds();
        draw();
        times.push_back((bench::NowSeconds() - start) * 1e6);
    }
    return bench::Median(times);
}

struct Figures {
    double shown, drawn;
};

Figures Measure(buttontest::Host& host, int w, int h, bool skin, bool mask) {
    if (mask) controls::SetTransparentBltLookup([]() -> controls::GdiTransparentBltFn { return nullptr; });
    MyButton b(host.hwnd(), RECT{5, 5, 5 + w, 5 + h}, MyButton::NewControlProperties("Defrag"), host.Finder());
    if (!skin) b.SetSkinPictureName("");
    b.SetDisplaceText(1);
    Figures f{};
    f.shown = MedianMicros([&b] { b.Refresh(); });

    // The same draw into a memory image, without the window.
    win32::WindowDC screen(nullptr);
    win32::MemoryDC dc(screen.get());
    win32::Bitmap image(CreateCompatibleBitmap(screen.get(), w, h));
    win32::SelectScope hold(dc.get(), image.get());
    controls::ButtonLook look;
    look.width = w;
    look.height = h;
    look.text = "Defrag";
    look.backColor = 0x8000000F;
    look.hasSkin = skin;
    look.skin = skin ? controls::DefaultSkinPicture()->bitmap() : nullptr;
    f.drawn = MedianMicros([&] { controls::DrawButtonState(dc.get(), look, controls::ButtonState::Normal); });
    controls::SetTransparentBltLookup(nullptr);
    return f;
}

}  // namespace

int main() {
    buttontest::Host host(400, 100, true);
    const double lookup = MedianMicros([] { (void)controls::LookUpGdiTransparentBlt(); });
    std::printf("button_bench: median time of one DrawState (microseconds, median of %d draws)\n", kDraws);
    std::printf("  %-10s %-18s %10s %10s %8s\n", "size", "copy method", "shown", "drawn", "x plain");
    for (auto [w, h] : {std::pair{81, 25}, std::pair{300, 60}}) {
        const Figures plain = Measure(host, w, h, false, false);
        std::printf("  %3dx%-6d %-18s %10.1f %10.1f %8s\n", w, h, "plain (no skin)", plain.shown, plain.drawn, "1.0");
        for (bool mask : {false, true}) {
            const Figures f = Measure(host, w, h, true, mask);
            std::printf("  %3dx%-6d %-18s %10.1f %10.1f %8.1f\n", w, h, mask ? "mask method" : "GdiTransparentBlt",
                        f.shown, f.drawn, f.drawn / plain.drawn);
        }
    }
    std::printf("  lookup of GdiTransparentBlt in gdi32.dll (4 per skinned draw): %.1f\n", lookup);
    std::fflush(stdout);
    return 0;
}
