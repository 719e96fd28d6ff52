#pragma once
// Screen on a real Win32 console. When the output handle is not a console
// (a pipe or a file), the cursor and colour calls fail and are ignored, and
// the text still goes to the handle.
#include <windows.h>

#include <string>

#include "purge/screen.h"

namespace zelram {

class ConsoleScreen final : public Screen {
public:
    explicit ConsoleScreen(HANDLE output);
    ConsoleScreen(const ConsoleScreen&) = delete;
    ConsoleScreen& operator=(const ConsoleScreen&) = delete;
    ~ConsoleScreen() override;

    void ClrScr() override;
    void ClrEol() override;
    void GotoXY(int column, int row) override;
    void TextColor(int colour) override;
    void Write(std::string_view text) override;
    void Write(std::int64_t number) override;
    void WriteLn(std::string_view text = {}) override;

    void Flush() override;

    WORD Attribute() const { return attribute_; }
    // Makes `attribute` the current one and applies it to the console.
    void SetAttribute(WORD attribute);

private:
    HANDLE output_;
    bool isConsole_;
    WORD attribute_;
    // Text since the last cursor or colour operation; written in one call.
    std::string pending_;
};

// Set-up and wrap-up of the console for the length of the program: file
// functions in the OEM code page, both console code pages 1252, and the
// start attribute and code pages restored at the end.
class ConsoleSession {
public:
    explicit ConsoleSession(ConsoleScreen& screen);
    ConsoleSession(const ConsoleSession&) = delete;
    ConsoleSession& operator=(const ConsoleSession&) = delete;
    ~ConsoleSession();

private:
    ConsoleScreen& screen_;
    WORD startAttribute_;
    UINT inputCodePage_;
    UINT outputCodePage_;
};

}  // namespace zelram
