#pragma once
// Base of the program's windows and controls: a C++ object that owns its HWND
// and receives its messages. The object is attached at WM_NCCREATE and
// detached at WM_NCDESTROY; destroying the object destroys the window.
#include <windows.h>

namespace win32 {

// Marks a window for repainting, when it is shown. A window that is not on the
// screen (hidden itself, or under a hidden parent) is painted whole when it
// comes back, so marking it would only cost a trip to the system; the value
// it shows is kept by its owner either way.
void InvalidateShown(HWND window, bool erase = false);

class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    HWND hwnd() const { return hwnd_; }

protected:
    // Registers a window class whose procedure routes to Window objects (once per name).
    static void RegisterClassOnce(const char* className, UINT style = CS_DBLCLKS,
                                  HCURSOR cursor = LoadCursor(nullptr, IDC_ARROW),
                                  HBRUSH background = nullptr);
    // CreateWindowExA with this object as the target of the messages.
    HWND CreateAttached(DWORD exStyle, const char* className, const char* title, DWORD style, int x, int y,
                        int width, int height, HWND parent, HMENU idOrMenu);

    // Messages not handled go to DefWindowProc.
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK RoutedProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    HWND hwnd_ = nullptr;
};

}  // namespace win32
