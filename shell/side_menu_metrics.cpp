/*
 * Builds the side menu's four fonts and measures text with them, and turns the 96 DPI design sizes
 * into pixels at one DPI.
 */
#include "shell/side_menu_metrics.h"

#include <algorithm>

#include "win32/font.h"

namespace shell {

namespace {
// The program's face throughout, at the size of its small texts.
constexpr char kFace[] = "Arial";
constexpr double kPoints = 8.25;
}  // namespace

SideMenuFonts::SideMenuFonts(int dpi) {
    // Index i holds bold in its high bit and underline in its low bit, the same order that Get
    // reads.
    for (int i = 0; i < 4; ++i) {
        win32::FontSpec font;
        font.face = kFace;
        font.points = kPoints;
        font.bold = i >= 2;
        font.underline = i % 2 == 1;
        fonts_[i] = win32::MakeFont(font, dpi);
    }
    win32::SelectScope bold(measure_.get(), Get(true, false));
    TEXTMETRICA tm{};
    GetTextMetricsA(measure_.get(), &tm);
    lineHeight_ = tm.tmHeight;
}

int SideMenuFonts::TextWidth(const std::string& text, bool bold) const {
    win32::SelectScope font(measure_.get(), Get(bold, false));
    SIZE size{};
    GetTextExtentPoint32A(measure_.get(), text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

SideMenuMetrics::SideMenuMetrics(int dpiValue, int lineHeight) : dpi(dpiValue) {
    margin = Scale(10);
    groupGap = Scale(12);
    // MulDiv rounds: at 144 DPI Scale(25) is 38, and a line height of 21 gives 21 + 15 = 36, so
    // the header stays 38 tall.
    headerHeight = std::max(Scale(25), lineHeight + Scale(10));
    headerRadius = Scale(5);
    headerPad = Scale(7);
    groupIcon = Scale(20);
    chevron = Scale(17);
    bodyPad = Scale(6);
    rowHeight = std::max(Scale(19), lineHeight + Scale(5));
    entryIndent = Scale(10);
    entryIcon = Scale(16);
    iconGap = Scale(6);
    linkMark = Scale(6);
    linkGap = Scale(5);
    hitPad = Scale(2);
}

}  // namespace shell
