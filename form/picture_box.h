#pragma once
// A picture box: holds a picture and, hidden, serves as a window that other
// parts can address (the tray's notifications reach Pic1 as mouse moves).
#include <windows.h>

#include <functional>
#include <string>

#include "win32/event.h"
#include "win32/picture.h"
#include "win32/window.h"

namespace form {

class PictureBox final : public win32::Window {
public:
    explicit PictureBox(std::string name) : name_(std::move(name)) {}
    void Create(HWND parent, int x, int y, int width, int height, int id, bool visible);

    const std::string& name() const { return name_; }
    const win32::PicturePtr& Picture() const { return picture_; }
    void SetPicture(win32::PicturePtr picture);

    // Every WM_MOUSEMOVE with its wParam and lParam (the tray's notifications arrive this way).
    win32::Event<WPARAM, LPARAM> MouseMove;

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint(HDC dc) const;
    std::string name_;
    win32::PicturePtr picture_;
};

}  // namespace form
