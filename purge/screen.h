#pragma once
// The console screen operations the purge report is drawn with. Rows and
// columns are 1-based from the top left corner of the screen buffer.
#include <cstdint>
#include <string_view>

namespace zelram {

class Screen {
public:
    virtual ~Screen() = default;
    virtual void ClrScr() = 0;                      // blanks in the current attribute, cursor to (1, 1)
    virtual void ClrEol() = 0;                      // blanks from the cursor to the line's end; cursor stays
    virtual void GotoXY(int column, int row) = 0;
    virtual void TextColor(int colour) = 0;         // foreground only; background kept
    virtual void Write(std::string_view text) = 0;
    virtual void Write(std::int64_t number) = 0;    // decimal, no padding or grouping
    virtual void WriteLn(std::string_view text = {}) = 0;  // text, then CR LF
    virtual void Flush() = 0;                       // text written so far reaches the output
};

// Console colours of the report (standard 16-colour palette).
enum Colour : int {
    kCyan = 3,
    kLightGrey = 7,
    kLightBlue = 9,
    kLightGreen = 10,
    kLightCyan = 11,
    kLightRed = 12,
    kLightMagenta = 13,
    kYellow = 14,
};

}  // namespace zelram
