/*
 * Wraps a comctl32 image list: Add appends icons in order, and Picture(n) copies entry n - 1 out
 * on its first ask and keeps that picture in handedOut_, so later asks for n return the same icon.
 */
#include "shell/image_list.h"

namespace shell {

ImageList::ImageList(int size) : size_(size), list_(ImageList_Create(size, size, ILC_COLOR32 | ILC_MASK, 8, 8)) {}

ImageList::~ImageList() {
    handedOut_.clear();
    if (list_) ImageList_Destroy(list_);
}

int ImageList::Count() const { return list_ ? ImageList_GetImageCount(list_) : 0; }

void ImageList::Add(const win32::PicturePtr& picture) {
    if (list_ && picture && picture->icon()) ImageList_AddIcon(list_, picture->icon());
}

HICON ImageList::Picture(int n) {
    if (n < 1 || n > Count()) return nullptr;
    // Grown only on demand, up to Count, because entries can still be added after earlier asks.
    if (handedOut_.size() < static_cast<size_t>(Count())) handedOut_.resize(static_cast<size_t>(Count()));
    auto& picture = handedOut_[static_cast<size_t>(n - 1)];
    if (!picture) picture = win32::Picture::FromIcon(ImageList_GetIcon(list_, n - 1, ILD_NORMAL));
    return picture ? picture->icon() : nullptr;
}

}  // namespace shell
