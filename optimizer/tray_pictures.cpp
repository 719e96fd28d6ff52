#include "tray_pictures.h"

#include <algorithm>

#include "icons.h"

namespace optimizer {

win32::PicturePtr IconTrayPictures::Cpu(int image) {
    const int i = std::clamp(image, 1, 101);
    auto& slot = cpu_[static_cast<size_t>(i - 1)];
    if (!slot) slot = icons::ProgramIcon(16);  // until the level pictures exist
    return slot;
}

win32::PicturePtr IconTrayPictures::Memory(int level) {
    const int i = std::clamp(level, 1, 15);
    auto& slot = memory_[static_cast<size_t>(i - 1)];
    if (!slot) slot = icons::ProgramIcon(20);
    return slot;
}

}  // namespace optimizer
