#include "activity_log.h"

namespace optimizer {

namespace {

std::string TwoDigits(int n) {
    std::string digits = std::to_string(n);
    if (n < 10) digits.insert(digits.begin(), '0');
    return digits;
}

constexpr const char* kGap = "     ";

}  // namespace

std::string LogTime(const SYSTEMTIME& now) {
    return TwoDigits(now.wHour) + ":" + TwoDigits(now.wMinute) + ":" + TwoDigits(now.wSecond);
}

std::string LogLine(const SYSTEMTIME& now, const std::string& text, int kind, int command, int ramLoad,
                    int cpuLoad) {
    std::string line = LogTime(now) + kGap;
    if (!text.empty()) return line + text;
    line += kind == kKindFast ? " Fast-Defrag " : "Norm.-Defrag";
    line += kGap;
    line += command == kCommandManual ? "   Manual   " : " Automatic ";
    line += kGap + std::to_string(ramLoad) + "%" + kGap + std::to_string(cpuLoad) + "%";
    return line;
}

}  // namespace optimizer
