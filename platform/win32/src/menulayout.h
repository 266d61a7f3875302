#pragma once
// Where a pop-up menu and its items lie on the screen. Items are stacked from the top,
// each as wide as the menu: a separator is 9 pixels high, an owner-drawn item as large
// as its owner measured it, a text item 20 pixels high and 7 pixels wide per character
// (ampersands left out) plus 40 for the check mark and the arrow. The menu is as wide as
// its widest item. Menus are not moved to fit their monitor.

#include <vector>

#include "menutable.h"

namespace win32 {

struct MenuLayout {
    RECT menu;
    std::vector<RECT> items;
};

// The menu laid out around the point, as the TPM_ alignment flags place it.
MenuLayout LayOutMenu(const std::vector<MenuTable::Item>& items, POINT at, UINT flags);

// The point `clickX` pixels right of the item's left edge (negative: left of its right
// edge), halfway down the item.
POINT ClickPoint(const RECT& item, int clickX);

}  // namespace win32
