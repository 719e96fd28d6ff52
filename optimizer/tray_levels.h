#pragma once
// The pictures and colours that follow the loads: the tray's memory level,
// the tray's processor picture and the colours of the graphs' bars.
#include <cstdint>

#include "resources/icons/load_colours.h"

namespace optimizer {

// The image of the memory level list (1..15) for a memory load of 0..100.
int MemoryLevel(int ramLoad);
// The image of the processor list (1..101) for a load; outside 0..100 it is clamped.
int CpuImage(int cpuLoad);

// Bar colours of the graphs, the same as the tray pictures'.
using icons::CpuGraphColour;
using icons::kGraphHigh;
using icons::kGraphLow;
using icons::kGraphMiddle;
using icons::RamGraphColour;

}  // namespace optimizer
