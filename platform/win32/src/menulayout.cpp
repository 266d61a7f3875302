/*
 * Computes the screen rectangles of a popup menu and its items, stacked from top to bottom, and
 * the point where an item is clicked. Sizes are collected first because the menu is as wide as its
 * widest item and its alignment needs the full extent.
 */
#include "menulayout.h"

#include <algorithm>

namespace win32 {
namespace {

constexpr LONG kSeparatorHeight = 9;
constexpr LONG kTextHeight = 20;
constexpr LONG kCharacterWidth = 7;
constexpr LONG kTextMargins = 40;

SIZE ItemSize(const MenuTable::Item& item) {
    if ((item.type & MFT_SEPARATOR) != 0) {
        return SIZE{0, kSeparatorHeight};
    }
    if ((item.type & MFT_OWNERDRAW) != 0) {
        // Uses the size stored in the item, since its text says nothing about what will be drawn.
        return item.measured;
    }
    const auto characters = static_cast<LONG>(MenuTextWithoutMnemonics(item.text).size());
    // Four characters left after the mnemonics are taken out give 4 * 7 + 40 = 68.
    return SIZE{characters * kCharacterWidth + kTextMargins, kTextHeight};
}

LONG Origin(LONG at, LONG extent, UINT flags, UINT centre, UINT far) {
    // Centring wins when both flags are set; with neither, the menu starts at the point.
    if ((flags & centre) != 0) {
        return at - extent / 2;
    }
    return (flags & far) != 0 ? at - extent : at;
}

}  // namespace

MenuLayout LayOutMenu(const std::vector<MenuTable::Item>& items, POINT at, UINT flags) {
    LONG width = 0;
    LONG height = 0;
    std::vector<SIZE> sizes;
    for (const MenuTable::Item& item : items) {
        sizes.push_back(ItemSize(item));
        width = std::max(width, sizes.back().cx);
        height += sizes.back().cy;
    }
    const LONG left = Origin(at.x, width, flags, TPM_CENTERALIGN, TPM_RIGHTALIGN);
    const LONG top = Origin(at.y, height, flags, TPM_VCENTERALIGN, TPM_BOTTOMALIGN);
    MenuLayout layout{RECT{left, top, left + width, top + height}, {}};
    LONG y = top;
    for (const SIZE& size : sizes) {
        layout.items.push_back(RECT{left, y, left + width, y + size.cy});
        y += size.cy;
    }
    return layout;
}

POINT ClickPoint(const RECT& item, int clickX) {
    // A negative offset counts back from the right edge: -10 with right at 100 gives 90.
    const LONG x = clickX >= 0 ? item.left + clickX : item.right + clickX;
    return POINT{x, item.top + (item.bottom - item.top) / 2};
}

}  // namespace win32
