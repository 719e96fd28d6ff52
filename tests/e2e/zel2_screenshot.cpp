// Starts zel2.exe from a copy of the program folder as a user would and saves
// what the screen shows: the splash (zel2_splash.png), then the main window on
// each panel the side menu reaches (zel2_<panel>.png), frame and title bar
// included: what the system draws around the program is seen here only.
#include <windows.h>

#include <string>

#include "tests/e2e/program_driver.h"
#include "tests/support/png_writer.h"
#include "win32/gdi.h"

namespace {

bool SaveScreen(HWND w, const std::string& path) {
    RECT r{};
    GetWindowRect(w, &r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    win32::WindowDC screen(nullptr);
    win32::MemoryDC dc(screen.get());
    win32::Bitmap bitmap(CreateCompatibleBitmap(screen.get(), width, height));
    {
        win32::SelectScope select(dc.get(), bitmap.get());
        BitBlt(dc.get(), 0, 0, width, height, screen.get(), r.left, r.top, SRCCOPY);
    }
    return testsupport::WritePng(path, width, height, testsupport::BitmapRgb(bitmap.get(), width, height));
}

// Lets the program draw what it was just told to.
void Settle(HWND w) {
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(w, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored);
    Sleep(150);
}

HWND VisibleWindow(const char* caption, DWORD ms) {
    const ULONGLONG until = GetTickCount64() + ms;
    while (GetTickCount64() < until) {
        HWND w = FindWindowA(nullptr, caption);
        if (w && IsWindowVisible(w)) return w;
        Sleep(20);
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    SetProcessDPIAware();
    const std::string out = argv[1];
    e2e::ProgramCopy copy("Korvane Screens");
    e2e::RunningProgram program(copy);
    HWND main = program.window();
    if (!main) return 1;
    int failures = 0;
    if (HWND splash = VisibleWindow("Korvane 2", 3000)) {
        Settle(splash);
        failures += !SaveScreen(splash, out + "/zel2_splash.png");
    } else {
        ++failures;
    }
    // The splash closes itself after two seconds; later on a busy machine.
    const auto splashShown = [] {
        HWND w = FindWindowA(nullptr, "Korvane 2");
        return w && IsWindowVisible(w);
    };
    for (int i = 0; i < 200 && splashShown(); ++i) Sleep(50);

    // The side menu's keyboard walk: the first header, then its entries in order.
    HWND menu = nullptr;
    EnumChildWindows(
        main,
        [](HWND w, LPARAM p) CALLBACK -> BOOL {
            char name[64] = {};
            GetClassNameA(w, name, sizeof name);
            if (std::string(name) != "KorvaneSideMenu") return TRUE;
            *reinterpret_cast<HWND*>(p) = w;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&menu));
    if (!menu) return 1;
    const auto key = [menu](WPARAM k) {
        SendMessageA(menu, WM_KEYDOWN, k, 0);
        SendMessageA(menu, WM_KEYUP, k, 0);
    };
    // The RAM panel last, once the tick has drawn a few seconds of its graphs.
    const struct {
        int steps;  // from the mark before: down, or up when negative
        const char* name;
    } stops[] = {{3, "FrameSYS"}, {1, "FrameCACHE"},   {1, "FrameINTERNET"}, {1, "FrameLAN"},
                 {1, "FrameMonitor"}, {3, "FrameCONFIG"}, {-8, "FrameRAM"}};
    for (const auto& stop : stops) {
        for (int i = 0; i < (stop.steps < 0 ? -stop.steps : stop.steps); ++i) key(stop.steps < 0 ? VK_UP : VK_DOWN);
        key(VK_RETURN);
        if (std::string(stop.name) == "FrameRAM") Sleep(4000);
        Settle(main);
        failures += !SaveScreen(main, out + "/zel2_" + stop.name + ".png");
    }
    return failures == 0 && program.Close() ? 0 : 1;
}
