// Cost of one graph meter Update on the RAM panel's size and on a large meter,
// and whether it grows with the history drawn (it must not: no values are kept).
#include <windows.h>

#include <cstdio>
#include <vector>

#include "bench/common/bench_util.h"
#include "controls/prog_bar.h"
#include "controls/x_graph_meter.h"

namespace {

using bench::Median;
using bench::NowSeconds;

// The 10th and 1000th updates of every run are kept apart, so their medians show whether Update
// grows costlier as history accumulates.
constexpr int kUpdatesPerRun = 1000;
// An odd count makes each per-run median a single middle value: 101 runs give the 51st.
constexpr int kRuns = 101;

void MeasureMeter(HWND parent, int width, int height) {
    controls::PropertyBag bag;
    bag.Write("Flat", std::int64_t{0});
    controls::XGraphMeter meter(parent, RECT{0, 0, width, height}, bag);
    std::vector<double> all, tenth, thousandth;
    for (int run = 0; run < kRuns; ++run) {
        meter.SetMax(100);  // clears: every run starts with no history
        for (int i = 1; i <= kUpdatesPerRun; ++i) {
            meter.SetForeColor(i % 2 ? 0x0000FFu : 0x00FF00u);
            const double start = NowSeconds();
            // (i * 37) % 101 scatters values over 0..100: i = 1 gives 37, i = 2 gives 74, i = 3
            // gives 10.
            meter.Update((i * 37) % 101);
            const double us = (NowSeconds() - start) * 1e6;
            all.push_back(us);
            if (i == 10) tenth.push_back(us);
            if (i == kUpdatesPerRun) thousandth.push_back(us);
        }
    }
    const double t10 = Median(tenth), t1000 = Median(thousandth);
    // The ratio is reported as 0 when the 10th-update median is 0, so nothing is divided by zero.
    std::printf("XGraphMeter %4d x %3d  Update median %8.2f us   10th %8.2f us   1000th %8.2f us   ratio 1000th/10th %.3f\n",
                width, height, Median(all), t10, t1000, t10 > 0 ? t1000 / t10 : 0.0);
}

void MeasureGauge(HWND parent) {
    controls::ProgBar gauge(parent, RECT{0, 0, 200, 14});
    // The step of 262144 bytes over 2000 values reaches about 500 MiB, so the bar nearly fills
    // against this 512 MiB maximum.
    gauge.SetMax(512LL * 1024 * 1024);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 200, 14);
    // The screen DC is needed only to make the compatible DC and bitmap, so it is released at
    // once.
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    std::vector<double> times;
    for (int i = 0; i < 2000; ++i) {
        const double start = NowSeconds();
        gauge.SetValue(static_cast<std::int64_t>(i) * 262144);
        gauge.PaintContent(dc);
        times.push_back((NowSeconds() - start) * 1e6);
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    std::printf("ProgBar     200 x  14  SetValue + paint median %8.2f us\n", Median(times));
}

}  // namespace

int main() {
    HWND parent = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 2000, 400, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    if (!parent) return 1;
    MeasureMeter(parent, 128, 25);
    MeasureMeter(parent, 1920, 250);
    MeasureGauge(parent);
    DestroyWindow(parent);
    return 0;
}
