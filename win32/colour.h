#pragma once
// Colour references as the forms store them: 0x80000000 + n names system
// colour n (GetSysColor); any other value is RGB with red in the low byte.
#include <windows.h>

#include <cstdint>

namespace win32 {

constexpr std::uint32_t kSystemColourFlag = 0x80000000u;

constexpr std::uint32_t SystemColour(int index) { return kSystemColourFlag + static_cast<std::uint32_t>(index); }

// The RGB value to draw with.
COLORREF ResolveColour(std::uint32_t colour);

}  // namespace win32
