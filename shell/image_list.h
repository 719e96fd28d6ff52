#pragma once
// A system image list of equal-sized pictures, numbered from 1 as the side
// menu asks for them. The pictures handed out are owned here and live as long
// as the list.
#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "win32/picture.h"

namespace shell {

class ImageList {
public:
    explicit ImageList(int size);
    ImageList(const ImageList&) = delete;
    ImageList& operator=(const ImageList&) = delete;
    ~ImageList();

    int size() const { return size_; }
    int Count() const;
    // Adds a picture as the next number; a missing picture adds nothing.
    void Add(const win32::PicturePtr& picture);
    // The picture of entry n (from 1), or null out of range.
    HICON Picture(int n);

private:
    int size_;
    HIMAGELIST list_;
    std::vector<win32::PicturePtr> handedOut_;  // by number - 1, made on first ask
};

}  // namespace shell
