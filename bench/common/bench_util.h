#pragma once
// Small helpers for the benchmarks: a steady clock and medians.
#include <windows.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace bench {

inline double NowSeconds() {
    static const double frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return static_cast<double>(f.QuadPart);
    }();
    LARGE_INTEGER c;
    QueryPerformanceCounter(&c);
    return static_cast<double>(c.QuadPart) / frequency;
}

inline double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

// Median over `runs` runs of the time per call of `call`, in microseconds.
inline double MicrosPerCall(const std::function<void()>& call, int calls, int runs = 9) {
    std::vector<double> perCall;
    for (int r = 0; r < runs; ++r) {
        const double start = NowSeconds();
        for (int i = 0; i < calls; ++i) call();
        perCall.push_back((NowSeconds() - start) / calls * 1e6);
    }
    return Median(perCall);
}

// A console for programs that draw on one: Wine gives a program started from
// a pipe a console without a screen buffer, so detach from it first.
inline void EnsureConsole() {
    if (GetConsoleWindow() != nullptr) return;
    if (AllocConsole()) return;
    FreeConsole();
    AllocConsole();
}

}  // namespace bench
