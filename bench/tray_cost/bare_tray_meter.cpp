// The floor of the tray benchmark: the least a program can do to show the
// load in the notification area at zel2's High interval. A hidden window,
// comctl32 and the other libraries zel2 imports loaded, and every 500 ms the memory status and the processor
// counters read as zel2 reads them, then a tray icon whose picture and tooltip
// follow the load, sent only when they change. Nothing else: what zel2 hidden
// in the tray costs beyond this is its own.
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>
#include <winternl.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr UINT kTickMs = 500;
constexpr UINT_PTR kTimerId = 1;
constexpr UINT kIconId = 1;
constexpr UINT kCallbackMessage = WM_APP + 1;
constexpr int kPictures = 101;  // one per percent of load, as zel2's processor pictures

// The processor load from the system's idle time and clock, three queries a
// sample as zel2's NT sampler makes them; -1 when a query fails.
class LoadSampler {
public:
    LoadSampler()
        : query_(reinterpret_cast<Query>(
              reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQuerySystemInformation")))) {}

    int Sample() {
        if (!query_) return -1;
        SYSTEM_BASIC_INFORMATION basic{};
        if (query_(kBasic, &basic, sizeof basic, nullptr) != 0) return -1;
        SYSTEM_TIMEOFDAY_INFORMATION time{};
        if (query_(kTimeOfDay, &time, sizeof time, nullptr) != 0) return -1;
        // Larger than the performance record of any release, which grew over them.
        alignas(16) unsigned char performance[1024] = {};
        ULONG returned = 0;
        if (query_(kPerformance, performance, sizeof performance, &returned) != 0 || returned < sizeof(LONGLONG))
            return -1;
        std::int64_t idle = 0;
        std::memcpy(&idle, performance, sizeof idle);  // the idle time is the record's first field
        const std::int64_t now = time.CurrentTime.QuadPart;
        const std::int64_t idleStep = idle - idle_, timeStep = now - time_;
        idle_ = idle;
        time_ = now;
        if (timeStep > 0) {
            const double processors = std::max<double>(1, static_cast<unsigned char>(basic.NumberOfProcessors));
            const double idleShare = static_cast<double>(idleStep) / static_cast<double>(timeStep) / processors;
            load_ = std::clamp(static_cast<int>(100.5 - idleShare * 100), 0, 100);
        }
        return load_;
    }

private:
    using Query = LONG(WINAPI*)(ULONG, void*, ULONG, ULONG*);
    static constexpr ULONG kBasic = 0, kPerformance = 2, kTimeOfDay = 3;
    Query query_;
    std::int64_t idle_ = 0, time_ = 0;
    int load_ = 0;
};

// A small square with a bar as high as the load: drawn once at start.
HICON DrawLoadPicture(int load, int size) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP colour = CreateCompatibleBitmap(screen, size, size);
    HBITMAP mask = CreateBitmap(size, size, 1, 1, nullptr);
    HGDIOBJ old = SelectObject(dc, colour);
    RECT all{0, 0, size, size};
    HBRUSH back = CreateSolidBrush(RGB(0, 0, 0));
    FillRect(dc, &all, back);
    DeleteObject(back);
    const COLORREF barColour = load < 50 ? RGB(0, 200, 0) : load < 80 ? RGB(230, 200, 0) : RGB(230, 0, 0);
    HBRUSH bar = CreateSolidBrush(barColour);
    RECT filled{1, size - 1 - (size - 2) * load / 100, size - 1, size - 1};
    FillRect(dc, &filled, bar);
    DeleteObject(bar);
    SelectObject(dc, mask);
    PatBlt(dc, 0, 0, size, size, BLACKNESS);  // every pixel opaque
    SelectObject(dc, old);
    ICONINFO info{TRUE, 0, 0, mask, colour};
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(mask);
    DeleteObject(colour);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return icon;
}

class TrayMeter {
public:
    explicit TrayMeter(HWND window) : window_(window) {
        const int size = GetSystemMetrics(SM_CXSMICON);
        for (int load = 0; load < kPictures; ++load) pictures_.push_back(DrawLoadPicture(load, size));
        taskbarCreated_ = RegisterWindowMessageA("TaskbarCreated");
        sampler_.Sample();  // the first sample only sets the counters' starting point
    }
    ~TrayMeter() {
        for (HICON icon : pictures_) DestroyIcon(icon);
    }

    UINT taskbarCreated() const { return taskbarCreated_; }

    // Adds the icon; the result is ignored, as with no taskbar there is nowhere to add it.
    void Add() {
        NOTIFYICONDATAA data = Record();
        data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
        data.hIcon = pictures_[static_cast<size_t>(load_)];
        std::snprintf(data.szTip, sizeof data.szTip, "Bare tray meter");
        Shell_NotifyIconA(NIM_ADD, &data);
        sentIcon_ = nullptr;
        sentTip_[0] = '\0';
    }

    void Remove() {
        NOTIFYICONDATAA data = Record();
        Shell_NotifyIconA(NIM_DELETE, &data);
    }

    void Tick() {
        MEMORYSTATUSEX memory{};
        memory.dwLength = sizeof memory;
        GlobalMemoryStatusEx(&memory);
        const int load = sampler_.Sample();
        if (load < 0) return;
        load_ = load;
        NOTIFYICONDATAA data = Record();
        data.hIcon = pictures_[static_cast<size_t>(load)];
        // Physical memory in use, rounded, as zel2 figures it.
        const double total = static_cast<double>(memory.ullTotalPhys);
        const double used = total - static_cast<double>(memory.ullAvailPhys);
        const int ram = total > 0 ? static_cast<int>(used / total * 100 + 0.5) : 0;
        std::snprintf(data.szTip, sizeof data.szTip, "CPU used: %d%%\rRAM used: %d%%", load, ram);
        // Only what changed goes to the taskbar, as zel2 sends it.
        if (data.hIcon != sentIcon_) data.uFlags |= NIF_ICON;
        if (std::strcmp(data.szTip, sentTip_) != 0) data.uFlags |= NIF_TIP;
        if (!data.uFlags) return;
        Shell_NotifyIconA(NIM_MODIFY, &data);
        sentIcon_ = data.hIcon;
        std::memcpy(sentTip_, data.szTip, sizeof sentTip_);
    }

private:
    NOTIFYICONDATAA Record() const {
        NOTIFYICONDATAA data{};
        data.cbSize = NOTIFYICONDATAA_V1_SIZE;
        data.hWnd = window_;
        data.uID = kIconId;
        data.uCallbackMessage = kCallbackMessage;
        return data;
    }

    HWND window_;
    LoadSampler sampler_;
    std::vector<HICON> pictures_;
    UINT taskbarCreated_ = 0;
    int load_ = 0;
    HICON sentIcon_ = nullptr;
    char sentTip_[sizeof(NOTIFYICONDATAA::szTip)] = {};
};

TrayMeter* meter = nullptr;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_TIMER:
        if (meter && wParam == kTimerId) meter->Tick();
        return 0;
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        KillTimer(window, kTimerId);
        if (meter) meter->Remove();
        PostQuitMessage(0);
        return 0;
    default:
        // A taskbar that starts (or starts again) has no icons: add ours anew.
        if (meter && message == meter->taskbarCreated() && message != 0) {
            meter->Add();
            return 0;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    // The libraries zel2 imports that nothing here calls: the floor holds them too.
    LoadLibraryA("msimg32.dll");
    LoadLibraryA("advapi32.dll");
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSA wc{};
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = instance;
    wc.lpszClassName = "KorvaneBareTrayMeter";
    if (!RegisterClassA(&wc)) return 1;
    // Never shown: a program that lives in the tray.
    HWND window = CreateWindowExA(0, wc.lpszClassName, "Bare tray meter", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                  CW_USEDEFAULT, 200, 100, nullptr, nullptr, instance, nullptr);
    if (!window) return 1;
    TrayMeter tray(window);
    meter = &tray;
    tray.Add();
    SetTimer(window, kTimerId, kTickMs, nullptr);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    meter = nullptr;
    return 0;
}
