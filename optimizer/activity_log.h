#pragma once
// The lines of the purge activity log: every purge, manual or automatic, and
// every switch of automatic purging.
#include <windows.h>

#include <string>

namespace optimizer {

// Purge kinds and commands as the callers pass them.
constexpr int kKindFast = 0, kKindNormal = 1;
constexpr int kCommandManual = 0, kCommandAutomatic = 1;

// The log keeps the newest lines only, so a program left running for months stays light.
constexpr int kMaxLogLines = 10000;

// "hh:mm:ss" of the local time.
std::string LogTime(const SYSTEMTIME& now);

// One line: the time and, for an empty text, the purge's kind, command and the
// two loads, each after five blanks; otherwise the time, five blanks and the text.
std::string LogLine(const SYSTEMTIME& now, const std::string& text, int kind, int command, int ramLoad,
                    int cpuLoad);

// Widens the list's scrolling extent to `line` in the list's font, so that a
// line longer than the list is wide can be scrolled to and read whole.
void FitLogExtent(HWND list, const std::string& line);

}  // namespace optimizer
