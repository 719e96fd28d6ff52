/*
 * Turns the groups, metrics and fonts into rectangles for one pane width: the constructor walks
 * the groups top to bottom with a running y, placing each header, then each open group's body and
 * entry rows, and records the bottom. The query methods only read those rectangles, so a new
 * layout must be built whenever groups, expansion or width change.
 */
#include "shell/side_menu_layout.h"

#include <algorithm>

namespace shell {

namespace {

// A square of `size` pixels at `left`, centred on the rows of `band`.
RECT SquareIn(const RECT& band, int left, int size) {
    // Example: a band from 10 to 35 and a size of 20 give a top of 10 + 5 / 2 = 12, so the square
    // spans 12 to 32, and the odd pixel goes below it.
    const int top = band.top + (band.bottom - band.top - size) / 2;
    return RECT{left, top, left + size, top + size};
}

SideMenuEntryPlace PlaceEntry(const SideMenuEntry& entry, const RECT& row, const SideMenuMetrics& m,
                              const SideMenuFonts& fonts) {
    SideMenuEntryPlace place;
    place.row = row;
    place.icon = SquareIn(row, row.left + m.entryIndent, m.entryIcon);
    const int textLeft = place.icon.right + m.iconGap;
    const int mark = entry.link ? m.linkGap + m.linkMark : 0;
    // The indent is kept free at the right too, and a link's gap and arrow come off the room: at
    // 96 DPI a row from 10 to 190 with a link leaves 190 - 10 - 11 - 42 = 127 pixels. The floor at
    // 0 gives an empty caption box in a narrow pane.
    const int room = std::max(0, static_cast<int>(row.right) - m.entryIndent - mark - textLeft);
    const int text = std::min(fonts.TextWidth(entry.caption, entry.bold), room);
    place.caption = RECT{textLeft, row.top, textLeft + text, row.bottom};
    place.hit = RECT{place.icon.left - m.hitPad, row.top, place.caption.right + mark + m.hitPad, row.bottom};
    return place;
}

}  // namespace

SideMenuLayout::SideMenuLayout(const std::vector<SideMenuGroup>& groups, const SideMenuMetrics& m,
                               const SideMenuFonts& fonts, int width) {
    const int left = m.margin, right = std::max(left, width - m.margin);
    int y = m.margin;
    for (const SideMenuGroup& group : groups) {
        SideMenuGroupPlace place;
        place.header = RECT{left, y, right, y + m.headerHeight};
        place.icon = SquareIn(place.header, left + m.headerPad, m.groupIcon);
        place.chevron = SquareIn(place.header, right - m.headerPad - m.chevron, m.chevron);
        place.caption = RECT{place.icon.right + m.headerPad, y, place.chevron.left - m.headerPad, place.header.bottom};
        y = place.header.bottom;
        // Sized even for a closed group, so entry indexes stay valid there; their rectangles stay
        // empty, and no hit test or focus mark finds them.
        place.entries.resize(group.entries.size());
        if (group.expanded) {
            const int rows = static_cast<int>(group.entries.size());
            place.body = RECT{left, y, right, y + 2 * m.bodyPad + rows * m.rowHeight};
            for (int e = 0; e < rows; ++e) {
                const int top = y + m.bodyPad + e * m.rowHeight;
                place.entries[e] = PlaceEntry(group.entries[e], RECT{left, top, right, top + m.rowHeight}, m, fonts);
            }
            y = place.body.bottom;
        }
        groups_.push_back(std::move(place));
        y += m.groupGap;
    }
    // The last group's gap is taken back and the bottom margin added: one open group of 3 rows
    // (header 25, rows 19, pads 6) ends at y 116, so the bottom is 114.
    bottom_ = groups.empty() ? 0 : y - m.groupGap + m.margin;
}

RECT SideMenuLayout::HeaderRect(int group) const {
    return group >= 0 && group < GroupCount() ? groups_[group].header : RECT{};
}

RECT SideMenuLayout::EntryRect(int group, int entry) const {
    if (group < 0 || group >= GroupCount()) return RECT{};
    const auto& entries = groups_[group].entries;
    return entry >= 0 && entry < static_cast<int>(entries.size()) ? entries[entry].hit : RECT{};
}

MenuSpot SideMenuLayout::HitTest(POINT p) const {
    for (int g = 0; g < GroupCount(); ++g) {
        if (PtInRect(&groups_[g].header, p)) return {g, MenuSpot::kHeader};
        const auto& entries = groups_[g].entries;
        for (int e = 0; e < static_cast<int>(entries.size()); ++e)
            if (PtInRect(&entries[e].hit, p)) return {g, e};
    }
    return {};
}

}  // namespace shell
