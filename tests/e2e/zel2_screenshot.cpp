// Starts zel2.exe from the program folder as a user would and saves its window
// as the screen shows it, frame and title bar included, to zel2.png in the
// folder given as the one argument: what the system draws around the program
// (title-bar buttons, fonts) is seen here and nowhere else.
#include <windows.h>

#include <string>

#include "gdi.h"
#include "handle.h"
#include "png_writer.h"

namespace {

constexpr char kCaption[] = "Ram Optimizer";

// The program's window once it is shown and has painted, or null after `ms`.
HWND WaitForWindow(DWORD processId, DWORD ms) {
    const ULONGLONG until = GetTickCount64() + ms;
    while (GetTickCount64() < until) {
        HWND w = FindWindowA(nullptr, kCaption);
        DWORD owner = 0;
        if (w) GetWindowThreadProcessId(w, &owner);
        if (w && owner == processId && IsWindowVisible(w)) {
            DWORD_PTR ignored = 0;
            // A round trip through its message loop: the first paint is done.
            if (SendMessageTimeoutA(w, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored)) return w;
        }
        Sleep(50);
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    SetProcessDPIAware();
    const std::string folder = KORVANE_PROGRAM_DIR;
    const std::string exe = folder + "/zel2.exe";
    STARTUPINFOA si{sizeof si};
    PROCESS_INFORMATION pi{};
    if (!CreateProcessA(exe.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si, &pi)) return 1;
    win32::UniqueHandle process(pi.hProcess), thread(pi.hThread);

    int rc = 1;
    if (HWND w = WaitForWindow(pi.dwProcessId, 30000)) {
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
        const std::string path = std::string(argv[1]) + "/zel2.png";
        rc = testsupport::WritePng(path, width, height, testsupport::BitmapRgb(bitmap.get(), width, height)) ? 0 : 1;
        PostMessageA(w, WM_CLOSE, 0, 0);
    }
    if (WaitForSingleObject(process.get(), 5000) != WAIT_OBJECT_0) TerminateProcess(process.get(), 1);
    return rc;
}
