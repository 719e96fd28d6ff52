#pragma once
// A block copy that leaves the destination alone where the source has the key
// colour: the system's GdiTransparentBlt when gdi32 offers it, otherwise a
// mask method built from plain BitBlt raster operations.
#include <windows.h>

#include <cstdint>

namespace controls {

using GdiTransparentBltFn = BOOL(WINAPI*)(HDC, int, int, int, int, HDC, int, int, int, int, UINT);

// Seam: how the routine is looked up. The product looks "GdiTransparentBlt"
// up in "gdi32.dll" on every call; tests replace the lookup to force the
// mask method. Pass nullptr to restore the real lookup.
using TransparentBltLookup = GdiTransparentBltFn (*)();
GdiTransparentBltFn LookUpGdiTransparentBlt();
void SetTransparentBltLookup(TransparentBltLookup lookup);

// Copies w x h from (xs, ys) of `source` to (xd, yd) of `dest`, except the
// pixels of colour `key` (a colour reference, system colours allowed).
// False when a graphics call failed; nothing to copy (w or h <= 0) is success.
bool TransparentBlit(HDC dest, int xd, int yd, int w, int h, HDC source, int xs, int ys, std::uint32_t key);

// The mask method alone, for tests and for systems without the routine.
bool MaskTransparentBlit(HDC dest, int xd, int yd, int w, int h, HDC source, int xs, int ys, COLORREF key);

}  // namespace controls
