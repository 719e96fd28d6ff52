// Prints the memory and processor figures this build reads, for the test that
// compares the two architectures (cross_arch_figures_test.cpp).
#include <cstdio>

#include "tests/metrics/figures_reading.h"

int main() {
    std::fputs(figures::Format(figures::Read()).c_str(), stdout);
    return 0;
}
