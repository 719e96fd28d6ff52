#pragma once
// The side menu's sizes and fonts at one DPI. Sizes are designed at 96 DPI
// and scaled, and rows and headers grow further if the font needs more room,
// so that no caption is cut at any scale.
#include <windows.h>

#include <string>

#include "win32/gdi.h"

namespace shell {

class SideMenuFonts {
public:
    explicit SideMenuFonts(int dpi);
    SideMenuFonts(const SideMenuFonts&) = delete;
    SideMenuFonts& operator=(const SideMenuFonts&) = delete;

    // Entries use all four; headers the bold one.
    HFONT Get(bool bold, bool underline) const { return fonts_[(bold ? 2 : 0) + (underline ? 1 : 0)].get(); }
    int TextWidth(const std::string& text, bool bold) const;
    // Height of a line of the bold face, the taller of the two.
    int LineHeight() const { return lineHeight_; }

private:
    win32::Font fonts_[4];
    win32::MemoryDC measure_;  // kept for measuring captions as they are added
    int lineHeight_ = 0;
};

struct SideMenuMetrics {
    SideMenuMetrics(int dpi, int lineHeight);

    int Scale(int pixelsAt96) const { return MulDiv(pixelsAt96, dpi, 96); }

    int dpi;
    int margin;        // pane edges to the group boxes, and below the last box
    int groupGap;      // one group's box to the next header
    int headerHeight;
    int headerRadius;  // of the header's top corners
    int headerPad;     // header edge to its icon, icon to caption, chevron to edge
    int groupIcon;     // square
    int chevron;       // diameter of the chevron's circle
    int bodyPad;       // above the first entry and below the last
    int rowHeight;
    int entryIndent;   // body's left edge to the entry icon; also kept free at the right
    int entryIcon;     // square
    int iconGap;       // entry icon to caption
    int linkMark;      // size of the arrow after a link's caption
    int linkGap;       // caption to that arrow
    int hitPad;        // an entry answers this far around its icon and caption
};

}  // namespace shell
