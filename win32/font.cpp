/*
 * Builds fonts from FontSpec and keeps one memory DC for measuring text, with the last font asked
 * for left selected. The file-scope handles remember that font and the DC's own font, so that
 * DeselectMeasuringFont can put the DC's font back before a Font owner deletes its font.
 */
#include "win32/font.h"

#include <cmath>
#include <cstring>

namespace win32 {

bool operator==(const FontSpec& a, const FontSpec& b) {
    return std::strcmp(a.face, b.face) == 0 && a.points == b.points && a.bold == b.bold && a.italic == b.italic &&
           a.underline == b.underline && a.strikeout == b.strikeout;
}

// Example: 8.25 points at 96 dpi is 11 pixels, returned as -11 so that the system matches the
// character height.
int FontHeight(double points, int dpi) { return -static_cast<int>(std::lround(points * dpi / 72.0)); }

Font MakeFont(const FontSpec& desc, int dpi) {
    LOGFONTA lf{};
    lf.lfHeight = FontHeight(desc.points, dpi);
    lf.lfWeight = desc.bold ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = desc.italic;
    lf.lfUnderline = desc.underline;
    lf.lfStrikeOut = desc.strikeout;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfQuality = DEFAULT_QUALITY;
    // Copies at most LF_FACESIZE - 1 bytes; the zeroed LOGFONTA keeps the name terminated.
    strncpy(lf.lfFaceName, desc.face, LF_FACESIZE - 1);
    return Font(CreateFontIndirectA(&lf));
}

namespace {

HDC measuring = nullptr;     // made at the first measure
HFONT measuringFont = nullptr;  // selected into it; null for the DC's own font
HGDIOBJ originalFont = nullptr;

}  // namespace

HDC MeasuringDC(HFONT font) {
    static const MemoryDC dc;
    measuring = dc.get();
    if (!measuring) return nullptr;
    if (font != measuringFont) {
        const HGDIOBJ previous = SelectObject(measuring, font ? font : originalFont);
        // The DC's own font comes back only when none of ours was selected, so it is kept only
        // then.
        if (!measuringFont) originalFont = previous;
        measuringFont = font;
    }
    return measuring;
}

void DeselectMeasuringFont(HFONT font) {
    if (!measuring || !font || font != measuringFont) return;
    SelectObject(measuring, originalFont);
    measuringFont = nullptr;
}

}  // namespace win32
