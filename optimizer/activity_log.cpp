/*
 * Formats the activity log's lines from a local time, a purge's kind and command, and the two
 * loads. It also widens a list box's horizontal extent to fit each new line; here the extent is
 * only ever raised, never lowered.
 */
#include "optimizer/activity_log.h"

#include "win32/gdi.h"

namespace optimizer {

namespace {

std::string TwoDigits(int n) {
    std::string digits = std::to_string(n);
    // Pads one-digit values: 7 gives "07", while 12 stays "12".
    if (n < 10) digits.insert(digits.begin(), '0');
    return digits;
}

constexpr const char* kGap = "     ";
constexpr int kLogTextMargin = 3;

}  // namespace

std::string LogTime(const SYSTEMTIME& now) {
    return TwoDigits(now.wHour) + ":" + TwoDigits(now.wMinute) + ":" + TwoDigits(now.wSecond);
}

std::string LogLine(const SYSTEMTIME& now, const std::string& text, int kind, int command, int ramLoad,
                    int cpuLoad) {
    std::string line = LogTime(now) + kGap;
    // A non-empty text replaces the kind, the command and both loads, so those arguments are
    // ignored for that line.
    if (!text.empty()) return line + text;
    line += kind == kKindFast ? " Fast-Defrag " : "Norm.-Defrag";
    line += kGap;
    line += command == kCommandManual ? "   Manual   " : " Automatic ";
    line += kGap + std::to_string(ramLoad) + "%" + kGap + std::to_string(cpuLoad) + "%";
    return line;
}

void FitLogExtent(HWND list, const std::string& line) {
    SIZE size{};
    {
        // The inner scope ends before the list messages below, so the font selection is undone and
        // the DC released first.
        win32::WindowDC dc(list);
        if (!dc.get()) return;
        win32::SelectScope font(dc.get(), reinterpret_cast<HGDIOBJ>(SendMessageA(list, WM_GETFONT, 0, 0)));
        GetTextExtentPoint32A(dc.get(), line.c_str(), static_cast<int>(line.size()), &size);
    }
    // The list draws its text a little in from the edge.
    const LRESULT width = size.cx + 2 * kLogTextMargin;
    // Only a wider line raises the extent, so the widest line added since the last reset sets it.
    if (width > SendMessageA(list, LB_GETHORIZONTALEXTENT, 0, 0))
        SendMessageA(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(width), 0);
}

}  // namespace optimizer
