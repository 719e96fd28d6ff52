/*
 * Turns a stored colour reference into the RGB value to draw with.
 */
#include "win32/colour.h"

namespace win32 {

COLORREF ResolveColour(std::uint32_t colour) {
    if (colour & kSystemColourFlag) return GetSysColor(static_cast<int>(colour & 0xFFu));
    return static_cast<COLORREF>(colour & 0x00FFFFFFu);
}

}  // namespace win32
