#pragma once
// A plain top-level window of the test: another program to the user, for the
// tests of which window comes to the front.
#include <windows.h>

#include "tests/support/message_pump.h"

namespace e2e {

class OtherWindow {
public:
    OtherWindow() {
        WNDCLASSA wc{};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "KorvaneTestOtherWindow";
        RegisterClassA(&wc);  // once per process; later calls find it there
        hwnd_ = CreateWindowExA(0, wc.lpszClassName, "Another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100,
                                600, 500, nullptr, nullptr, wc.hInstance, nullptr);
    }
    OtherWindow(const OtherWindow&) = delete;
    OtherWindow& operator=(const OtherWindow&) = delete;
    ~OtherWindow() {
        if (hwnd_) DestroyWindow(hwnd_);
    }
    HWND hwnd() const { return hwnd_; }
    // In front of every other window; whether it got there.
    // Asked again while it is not there yet: on a loaded machine the switch
    // away from the program last brought forward may not have settled.
    bool BringToFront() {
        return testsupport::PumpUntil(
            [this] {
                if (GetForegroundWindow() == hwnd_) return true;
                SetForegroundWindow(hwnd_);
                return GetForegroundWindow() == hwnd_;
            },
            10000);
    }

private:
    HWND hwnd_ = nullptr;
};

}  // namespace e2e
