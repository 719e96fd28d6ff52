#pragma once
// The pictures and colours that follow the loads: the tray's memory level,
// the tray's processor picture and the colours of the graphs' bars.
#include <cstdint>

namespace optimizer {

// The image of the memory level list (1..15) for a memory load of 0..100.
int MemoryLevel(int ramLoad);
// The image of the processor list (1..101) for a load; outside 0..100 it is clamped.
int CpuImage(int cpuLoad);

// Bar colours (colour references): high above the upper bound, middle above the lower one, else low.
constexpr std::uint32_t kGraphHigh = 255 | (64 << 8) | (64 << 16);
constexpr std::uint32_t kGraphMiddle = 255 | (150 << 8) | (100 << 16);
constexpr std::uint32_t kGraphLow = 0 | (192 << 8) | (0 << 16);
std::uint32_t CpuGraphColour(int cpuLoad);  // above 80 high, above 45 middle
std::uint32_t RamGraphColour(int ramLoad);  // above 85 high, above 50 middle

}  // namespace optimizer
