// Builds the program's icon file at build time from the same drawing code the
// program uses at run time, so the artwork has one source. A host program:
// it writes an .ico with 16, 32, 48 and 256 pixel images (32-bit, alpha).
#include <cstdint>
#include <fstream>
#include <iostream>
#include <vector>

#include "resources/icons/icon_art.h"

namespace {

void Put16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// One image as the icon format keeps it: a bitmap header with twice the
// height, the colours bottom-up as BGRA, then a 1-bit mask (all shown: the
// alpha decides).
std::vector<std::uint8_t> IconImage(int size) {
    const icons::Pixels pixels = icons::ProgramIconPixels(size);
    std::vector<std::uint8_t> out;
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(size));
    Put32(out, static_cast<std::uint32_t>(size * 2));
    Put16(out, 1);
    Put16(out, 32);
    for (int i = 0; i < 6; ++i) Put32(out, 0);  // compression, image size, resolution, colours
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; ++x) {
            const std::uint32_t argb = pixels[static_cast<size_t>(y) * size + x];
            out.push_back(static_cast<std::uint8_t>(argb & 0xFF));
            out.push_back(static_cast<std::uint8_t>((argb >> 8) & 0xFF));
            out.push_back(static_cast<std::uint8_t>((argb >> 16) & 0xFF));
            out.push_back(static_cast<std::uint8_t>(argb >> 24));
        }
    const int maskRow = ((size + 31) / 32) * 4;
    out.insert(out.end(), static_cast<size_t>(maskRow) * size, 0);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_ico <output.ico>\n";
        return 2;
    }
    const int sizes[] = {16, 32, 48, 256};
    std::vector<std::vector<std::uint8_t>> images;
    for (int size : sizes) images.push_back(IconImage(size));
    std::vector<std::uint8_t> file;
    Put16(file, 0);
    Put16(file, 1);  // an icon
    Put16(file, static_cast<unsigned>(images.size()));
    std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        file.push_back(static_cast<std::uint8_t>(sizes[i] % 256));  // 256 is written as 0
        file.push_back(static_cast<std::uint8_t>(sizes[i] % 256));
        file.push_back(0);  // no palette
        file.push_back(0);
        Put16(file, 1);   // planes
        Put16(file, 32);  // bits per pixel
        Put32(file, static_cast<std::uint32_t>(images[i].size()));
        Put32(file, offset);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    for (const auto& image : images) file.insert(file.end(), image.begin(), image.end());
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return out ? 0 : 1;
}
