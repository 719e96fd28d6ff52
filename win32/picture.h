/*
 * Wraps one GDI bitmap or icon handle in a shared Picture that frees it, with the call matching
 * its kind, when the last shared_ptr goes. Only the static factories can make one, since the
 * constructor is private and copying is deleted.
 */
#pragma once
// A picture property value: a bitmap or an icon, owned and destroyed here.
#include <windows.h>

#include <memory>

namespace win32 {

class Picture {
public:
    enum class Kind { Bitmap, Icon };

    // A null handle gives a null pointer, so every Picture holds a real handle; make_shared cannot
    // reach the private constructor, hence the plain new.
    static std::shared_ptr<Picture> FromBitmap(HBITMAP bitmap) {
        return bitmap ? std::shared_ptr<Picture>(new Picture(Kind::Bitmap, bitmap)) : nullptr;
    }
    static std::shared_ptr<Picture> FromIcon(HICON icon) {
        return icon ? std::shared_ptr<Picture>(new Picture(Kind::Icon, icon)) : nullptr;
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    ~Picture() {
        if (kind_ == Kind::Bitmap) DeleteObject(handle_);
        else DestroyIcon(static_cast<HICON>(handle_));
    }

    Kind kind() const { return kind_; }
    HBITMAP bitmap() const { return kind_ == Kind::Bitmap ? static_cast<HBITMAP>(handle_) : nullptr; }
    HICON icon() const { return kind_ == Kind::Icon ? static_cast<HICON>(handle_) : nullptr; }

private:
    Picture(Kind kind, HANDLE handle) : kind_(kind), handle_(handle) {}
    Kind kind_;
    HANDLE handle_;
};

using PicturePtr = std::shared_ptr<Picture>;

}  // namespace win32
