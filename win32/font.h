#pragma once
// Fonts as the forms name them: a face, a size in points and a style.
#include "win32/gdi.h"

namespace win32 {

struct FontSpec {
    const char* face = "Arial";
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;

    friend bool operator==(const FontSpec& a, const FontSpec& b);
};

// Character height in pixels for a size in points (negative: the em height, as the forms mean it).
int FontHeight(double points, int dpi);

// The font at `dpi` pixels per inch (see ScreenDpi in twips.h for the screen's).
Font MakeFont(const FontSpec& desc, int dpi);

// A memory DC, kept for the program's life, with `font` selected: texts are
// measured on it as the screen would draw them. The font stays selected until
// another is asked for or it is deleted, because each font selection asks the
// display server for its settings; a caption that changes every tick would
// ask twice a tick. For the main thread's use.
HDC MeasuringDC(HFONT font);

}  // namespace win32
