#pragma once
// Puts the measured programs into the state the benchmark compares, working
// them from outside as a user would: an option button clicked, a tab chosen.
#include <windows.h>

#include <string>

namespace traycost {

// The BUTTON window whose text is `caption` in any shown window of `process`,
// waiting up to `ms` for it (a splash window may come first); null if none came.
HWND WaitForButton(DWORD process, const char* caption, DWORD ms);

// Clicks an option button and tells whether it is selected afterwards.
bool ClickOption(HWND button);

// The text of the first child window of `top` whose text begins with `prefix`; empty if none.
std::string ChildTextStartingWith(HWND top, const char* prefix);

// Brings the task manager to its Performance page (the page with the "CPU usage
// history" graph) by choosing its tabs in turn; tells whether that page shows.
bool ShowPerformancePage(HWND taskManager);

// The child window of `top` of class `className` whose text is `text`, shown or not; null if none.
HWND FindChildWindow(HWND top, const char* className, const char* text);

// Whether the notification area holds the icon of `window` numbered `id`: a
// change of nothing is refused for an icon it does not hold.
bool NotificationAreaHolds(HWND window, UINT id);

// Saves what the screen shows to a PNG file.
bool SaveScreen(const char* path);

}  // namespace traycost
