#pragma once
// Message boxes behind a seam: a modal box would stop a test, so tests answer it.
#include <windows.h>

#include <string>

namespace win32 {

// The caption of every message box the program shows.
inline constexpr const char* kAppTitle = "Korvane2";

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // MessageBoxW (the texts in UTF-8): the button the user chose (IDOK, IDYES, ...).
    virtual int Show(HWND owner, const std::string& text, const std::string& caption, UINT type) = 0;
};

class SystemMessageBoxes final : public MessageBoxes {
public:
    int Show(HWND owner, const std::string& text, const std::string& caption, UINT type) override;
    static SystemMessageBoxes& Instance();
};

}  // namespace win32
