/*
 * Ties each Window object to its HWND through GWLP_USERDATA. CreateAttached passes the object as
 * the create parameter, RoutedProc stores it at WM_NCCREATE, sends later messages to HandleMessage
 * and clears it at WM_NCDESTROY. Messages before WM_NCCREATE, or after detaching, go straight to
 * DefWindowProcA.
 */
#include "win32/window.h"

namespace win32 {

void InvalidateShown(HWND window, bool erase) {
    if (window && IsWindowVisible(window)) InvalidateRect(window, nullptr, erase ? TRUE : FALSE);
}

Window::~Window() {
    if (hwnd_) {
        HWND hwnd = hwnd_;
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);  // no message reaches a half-destroyed object
        hwnd_ = nullptr;
        DestroyWindow(hwnd);
    }
}

void Window::RegisterClassOnce(const char* className, UINT style, HCURSOR cursor, HBRUSH background) {
    WNDCLASSEXA existing{sizeof existing};
    HINSTANCE instance = GetModuleHandleA(nullptr);
    // A class already registered under this name in the module keeps its first style, cursor and
    // background.
    if (GetClassInfoExA(instance, className, &existing)) return;
    WNDCLASSEXA wc{sizeof wc};
    wc.style = style;
    wc.lpfnWndProc = RoutedProc;
    wc.hInstance = instance;
    wc.hCursor = cursor;
    wc.hbrBackground = background;
    wc.lpszClassName = className;
    RegisterClassExA(&wc);
}

HWND Window::CreateAttached(DWORD exStyle, const char* className, const char* title, DWORD style, int x, int y,
                            int width, int height, HWND parent, HMENU idOrMenu) {
    return CreateWindowExA(exStyle, className, title, style, x, y, width, height, parent, idOrMenu,
                           GetModuleHandleA(nullptr), this);
}

LRESULT Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK Window::RoutedProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The object pointer arrives in lpCreateParams from CreateAttached; a null parameter leaves
    // the window unrouted.
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        if (self) self->hwnd_ = hwnd;
    }
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (!self) return DefWindowProcA(hwnd, message, wParam, lParam);
    // Detaches before the last message, so hwnd() turns null and the object's destructor skips a
    // second DestroyWindow.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
        self->hwnd_ = nullptr;
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    return self->HandleMessage(message, wParam, lParam);
}

}  // namespace win32
