#pragma once
// The colours that follow a load, shared by the graphs' bars and the tray's
// processor pictures, so that the two never disagree.
#include <cstdint>

namespace icons {

// Colour references (red in the low byte): high, middle and low.
constexpr std::uint32_t kGraphHigh = 255 | (64 << 8) | (64 << 16);
constexpr std::uint32_t kGraphMiddle = 255 | (150 << 8) | (100 << 16);
constexpr std::uint32_t kGraphLow = 0 | (192 << 8) | (0 << 16);

// Processor load: above 80 high, above 45 middle, else low.
constexpr std::uint32_t CpuGraphColour(int cpuLoad) {
    return cpuLoad > 80 ? kGraphHigh : cpuLoad > 45 ? kGraphMiddle : kGraphLow;
}
// Memory load: above 85 high, above 50 middle, else low.
constexpr std::uint32_t RamGraphColour(int ramLoad) {
    return ramLoad > 85 ? kGraphHigh : ramLoad > 50 ? kGraphMiddle : kGraphLow;
}

}  // namespace icons
