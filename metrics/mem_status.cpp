/*
 * Reads the system memory status into the program-wide record and derives total and free megabytes
 * over RAM plus page file. It then writes two gauges and eight captions through a MemoryDisplay.
 * Because the source and the display are interfaces, the same readout can run on fixed figures.
 * The overload without parameters joins the system source to the global record and figures.
 */
#include "metrics/mem_status.h"

#include <windows.h>

#include "win32/rounding.h"

namespace metrics {

using win32::RoundHalfEven;

MemoryStatus MemStatus;
MemoryFigures MemFigures;

void SystemMemorySource::Read(MemoryStatus& status) {
    MEMORYSTATUSEX ex{};
    ex.dwLength = sizeof ex;
    // A failed call zeroes the whole record, so every figure below reads 0 and Percent's guard
    // shows 0 %.
    if (!GlobalMemoryStatusEx(&ex)) ex = MEMORYSTATUSEX{};
    status.dwMemoryLoad = ex.dwMemoryLoad;
    status.dwTotalPhys = static_cast<std::int64_t>(ex.ullTotalPhys);
    status.dwAvailPhys = static_cast<std::int64_t>(ex.ullAvailPhys);
    status.dwTotalPageFile = static_cast<std::int64_t>(ex.ullTotalPageFile);
    status.dwAvailPageFile = static_cast<std::int64_t>(ex.ullAvailPageFile);
    status.dwTotalVirtual = static_cast<std::int64_t>(ex.ullTotalVirtual);
    status.dwAvailVirtual = static_cast<std::int64_t>(ex.ullAvailVirtual);
}

namespace {

// used / (total / 100); a total of 0 shows 0 % instead of dividing by zero.
std::int64_t Percent(double used, double total) {
    const double hundredth = total / 100;
    if (hundredth == 0) return 0;
    // Worked example: 512 used of 2048 gives a hundredth of 20.48, and the result is 25.
    return RoundHalfEven(used / hundredth);
}

std::string Num(std::int64_t n) { return std::to_string(n); }

}  // namespace

std::string FormatMB(std::int64_t bytes) {
    // Halves round to even. 2,621,440 bytes are exactly 2.5 MB and show as "2", while
    // 1,610,612,736 bytes show as "1536".
    return Num(RoundHalfEven(static_cast<double>(bytes) / 1024 / 1024));
}

void ReadMemoryStatus(MemoryDisplay& display, MemorySource& source, MemoryStatus& s, MemoryFigures& f) {
    // The record is reset so that any field the source leaves alone reads 0. dwLength is then set
    // before Read, as MemorySource requires.
    s = MemoryStatus{};
    s.dwLength = sizeof(MEMORYSTATUSEX);
    source.Read(s);

    const auto d = [](std::int64_t v) { return static_cast<double>(v); };
    // Each term is divided in double and the sum is rounded only once. For example, 8 GiB of RAM
    // plus a 4 GiB page file gives 12288.
    f.MemTotalMB = RoundHalfEven((d(s.dwTotalPageFile) / 1024 + d(s.dwTotalPhys) / 1024) / 1024);
    f.MemFreeMB = RoundHalfEven((d(s.dwAvailPageFile) / 1024 + d(s.dwAvailPhys) / 1024) / 1024);
    // The free percentage comes from the two rounded megabyte figures, not from raw bytes.
    f.MemFreePct = Percent(d(f.MemFreeMB), d(f.MemTotalMB));

    const std::int64_t ramUsed = s.dwTotalPhys - s.dwAvailPhys;
    const std::int64_t swapUsed = s.dwTotalPageFile - s.dwAvailPageFile;

    // Min before Max before Value, so that no value is clamped against an old range.
    display.SetGaugeMin(MemoryGauge::PB2, 0);
    display.SetGaugeMax(MemoryGauge::PB2, s.dwTotalPhys);
    display.SetGaugeValue(MemoryGauge::PB2, ramUsed);
    display.SetGaugeMin(MemoryGauge::PB3, 0);
    display.SetGaugeMax(MemoryGauge::PB3, s.dwTotalPageFile);
    display.SetGaugeValue(MemoryGauge::PB3, swapUsed);

    display.SetCaption(MemoryLabel::LabMEMt, "Memory Tot.: " + Num(f.MemTotalMB) + " MB");
    display.SetCaption(MemoryLabel::LabMEMf,
                       "Mem.Free: " + Num(f.MemFreeMB) + " MB   " + Num(f.MemFreePct) + " %");
    display.SetCaption(MemoryLabel::LabRAMt, "Tot. " + FormatMB(s.dwTotalPhys) + " MB");
    display.SetCaption(MemoryLabel::LabRAM, "RAM used: " + FormatMB(ramUsed) + " MB           " +
                                                Num(Percent(d(ramUsed), d(s.dwTotalPhys))) + " %");
    display.SetCaption(MemoryLabel::LabRAMf, "RAM Free: " + FormatMB(s.dwAvailPhys) + " MB");
    display.SetCaption(MemoryLabel::LabSWAPt, "Tot. " + FormatMB(s.dwTotalPageFile) + " MB");
    display.SetCaption(MemoryLabel::LabSWAP, "Swap used: " + FormatMB(swapUsed) + " MB         " +
                                                 Num(Percent(d(swapUsed), d(s.dwTotalPageFile))) + " %");
    display.SetCaption(MemoryLabel::LabSWAPf, "Swap Free: " + FormatMB(s.dwAvailPageFile) + " MB");
}

void ReadMemoryStatus(MemoryDisplay& display) {
    SystemMemorySource system;
    ReadMemoryStatus(display, system, MemStatus, MemFigures);
}

}  // namespace metrics
