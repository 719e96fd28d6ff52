#include "optimizer/tray_levels.h"

#include <algorithm>
#include <iterator>

namespace optimizer {

int MemoryLevel(int ramLoad) {
    // The highest load of each level, levels 1 to 14; 100 alone is level 15.
    static constexpr int kUpTo[] = {5, 13, 19, 26, 33, 40, 48, 55, 63, 70, 77, 85, 92, 99};
    const int load = std::clamp(ramLoad, 0, 100);
    const auto at = std::lower_bound(std::begin(kUpTo), std::end(kUpTo), load);
    return static_cast<int>(at - std::begin(kUpTo)) + 1;
}

int CpuImage(int cpuLoad) { return std::clamp(cpuLoad, 0, 100) + 1; }

}  // namespace optimizer
