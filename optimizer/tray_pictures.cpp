/*
 * Each picture is made on the first request for its clamped number and kept in its slot, so later
 * requests return the same one. Numbers outside the range get the nearest end.
 */
#include "optimizer/tray_pictures.h"

#include <algorithm>

#include "resources/icons/icons.h"

namespace optimizer {

win32::PicturePtr IconTrayPictures::Cpu(int image) {
    const int i = std::clamp(image, 1, 101);
    auto& slot = cpu_[static_cast<size_t>(i - 1)];
    if (!slot) slot = icons::CpuLoadIcon(i);
    return slot;
}

win32::PicturePtr IconTrayPictures::Memory(int level) {
    const int i = std::clamp(level, 1, 15);
    auto& slot = memory_[static_cast<size_t>(i - 1)];
    if (!slot) slot = icons::MemoryLevelIcon(i);
    return slot;
}

}  // namespace optimizer
