#pragma once
// The tray's level pictures, drawn pixel by pixel so that they stay crisp at
// the size the notification area shows them.
#include "resources/icons/icon_art.h"

namespace icons {

// The processor pictures: image n (1..101) stands for a load of n-1 %.
constexpr int kCpuLoadImages = 101;
constexpr int kCpuLoadIconSize = 16;
// The memory pictures: one per level step (1..15).
constexpr int kMemoryLevelImages = 15;
constexpr int kMemoryLevelIconSize = 20;

// A dark tile filled from the bottom as high as the load, in green, orange or
// red as the processor graph colours it, with the load figure in white on top.
// Image numbers out of range take the nearest valid one.
Pixels CpuLoadPixels(int image);

// A memory module whose strip of fifteen cells lights up from the left, one
// cell per level, green, then orange, then red at the top levels. Levels out of
// range take the nearest valid one.
Pixels MemoryLevelPixels(int level);

}  // namespace icons
