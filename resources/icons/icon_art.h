#pragma once
// The program's icons drawn by code: shapes sampled at 4 x 4 points per
// pixel, so every size comes out smooth from the same description.
#include <cstdint>
#include <vector>

namespace icons {

// size x size pixels, top row first, each 0xAARRGGBB (straight alpha).
using Pixels = std::vector<std::uint32_t>;

// A navy dial with a green-to-red load arc and a white needle.
Pixels ProgramIconPixels(int size);
// A memory module: a green board with black chips and gold contacts.
Pixels FrameRamIconPixels(int size);

}  // namespace icons
