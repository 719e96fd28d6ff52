#include "resources/icons/icons.h"

#include <cstring>
#include <vector>

#include "win32/gdi.h"

namespace icons {

HICON MakeIcon(const Pixels& pixels, int size) {
    if (size <= 0 || pixels.size() != static_cast<size_t>(size) * size) return nullptr;
    BITMAPV5HEADER header{};
    header.bV5Size = sizeof header;
    header.bV5Width = size;
    header.bV5Height = -size;  // top row first
    header.bV5Planes = 1;
    header.bV5BitCount = 32;
    header.bV5Compression = BI_BITFIELDS;
    header.bV5RedMask = 0x00FF0000;
    header.bV5GreenMask = 0x0000FF00;
    header.bV5BlueMask = 0x000000FF;
    header.bV5AlphaMask = 0xFF000000;
    void* bits = nullptr;
    // No DC: with RGB colours the section needs none, and the screen's DC
    // would cost a look at the display's settings for every picture made.
    win32::Bitmap colour(CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits,
                                          nullptr, 0));
    if (!colour || !bits) return nullptr;
    std::memcpy(bits, pixels.data(), pixels.size() * sizeof(std::uint32_t));
    // The mask is ignored where the colour bitmap has alpha, but must exist.
    const std::vector<BYTE> maskBits(static_cast<size_t>((size + 15) / 16 * 2) * size, 0);
    win32::Bitmap mask(CreateBitmap(size, size, 1, 1, maskBits.data()));
    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmColor = colour.get();
    info.hbmMask = mask.get();
    return CreateIconIndirect(&info);  // copies both bitmaps
}

win32::PicturePtr ProgramIcon(int size) { return win32::Picture::FromIcon(MakeIcon(ProgramIconPixels(size), size)); }

win32::PicturePtr FrameRamIcon(int size) {
    return win32::Picture::FromIcon(MakeIcon(FrameRamIconPixels(size), size));
}

win32::PicturePtr CpuLoadIcon(int image) {
    return win32::Picture::FromIcon(MakeIcon(CpuLoadPixels(image), kCpuLoadIconSize));
}

win32::PicturePtr MemoryLevelIcon(int level) {
    return win32::Picture::FromIcon(MakeIcon(MemoryLevelPixels(level), kMemoryLevelIconSize));
}

}  // namespace icons
