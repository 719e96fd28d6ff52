#pragma once
// The tray's level pictures by image number, behind a seam: the processor list
// (1..101, image n for a load of n-1 %) and the memory level list (1..15).
#include <array>

#include "win32/picture.h"

namespace optimizer {

class TrayPictures {
public:
    virtual ~TrayPictures() = default;
    virtual win32::PicturePtr Cpu(int image) = 0;
    virtual win32::PicturePtr Memory(int level) = 0;
};

// The program's own pictures, each made once, when first shown.
class IconTrayPictures final : public TrayPictures {
public:
    win32::PicturePtr Cpu(int image) override;
    win32::PicturePtr Memory(int level) override;

private:
    std::array<win32::PicturePtr, 101> cpu_;
    std::array<win32::PicturePtr, 15> memory_;
};

}  // namespace optimizer
