/*
 * Converts the button's font to and from the one-line text "name;size;flags" and builds a GDI font
 * from it. ToString writes the size with %g and one letter per set style, in B, I, U, S order.
 * FromString reads that form back. MakeButtonFont passes the parts to win32::MakeFont at the
 * screen's DPI.
 */
#include "controls/my_button_font.h"

#include <cstdio>
#include <cstdlib>

#include "win32/font.h"
#include "win32/twips.h"

namespace controls {

std::string ButtonFont::ToString() const {
    char size_text[32];
    std::snprintf(size_text, sizeof size_text, "%g", size);
    std::string out = name + ";" + size_text + ";";
    if (bold) out += 'B';
    if (italic) out += 'I';
    if (underline) out += 'U';
    if (strikethru) out += 'S';
    return out;
}

// Example: "Arial;9.75;BU" gives Arial, 9.75 points, bold and underline. Any of these gives
// nullopt: an empty name, no second ";", an empty or partly numeric size, a size of zero or less
// (NaN included, through !(size > 0)), or any other flag letter.
std::optional<ButtonFont> ButtonFont::FromString(std::string_view text) {
    const size_t first = text.find(';');
    if (first == std::string_view::npos || first == 0) return std::nullopt;
    const size_t second = text.find(';', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const std::string size_text(text.substr(first + 1, second - first - 1));
    char* end = nullptr;
    const double size = std::strtod(size_text.c_str(), &end);
    if (size_text.empty() || *end != '\0' || !(size > 0)) return std::nullopt;
    ButtonFont font;
    font.name = std::string(text.substr(0, first));
    font.size = size;
    font.bold = font.italic = font.underline = font.strikethru = false;
    for (char flag : text.substr(second + 1)) {
        switch (flag) {
        case 'B': font.bold = true; break;
        case 'I': font.italic = true; break;
        case 'U': font.underline = true; break;
        case 'S': font.strikethru = true; break;
        default: return std::nullopt;
        }
    }
    return font;
}

win32::Font MakeButtonFont(const ButtonFont& font) {
    win32::FontSpec desc;
    desc.face = font.name.c_str();
    desc.points = font.size;
    desc.bold = font.bold;
    desc.italic = font.italic;
    desc.underline = font.underline;
    desc.strikeout = font.strikethru;
    return win32::MakeFont(desc, win32::ScreenDpi());
}

}  // namespace controls
