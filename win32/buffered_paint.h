#pragma once
// WM_PAINT through an off-screen bitmap shown in one go, so nothing flickers.
#include <windows.h>

#include <functional>

namespace win32 {

// Begins and ends the paint of `window`; `paint` draws the whole client area
// into the DC it is given (the screen's own when no buffer can be made).
void PaintBuffered(HWND window, const std::function<void(HDC)>& paint);

}  // namespace win32
