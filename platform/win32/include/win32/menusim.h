#pragma once
// Simulation controls of the menus: what a menu holds, and what the simulated user does
// with each pop-up menu that TrackPopupMenu(Ex) shows (scripted before it opens, since
// the call returns only when the menu has closed). Used by tests and the simulated
// client, never by the plug-in.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "win32/menu.h"
#include "win32/types.h"

namespace win32::sim {

struct MenuItemSnapshot {
    UINT id = 0;
    std::wstring text;
    UINT type = 0;   // MFT_ flags
    UINT state = 0;  // MFS_ flags, with MFS_HILITE on the item the selection rests on
    HMENU subMenu = nullptr;
    ULONG_PTR data = 0;
    // An owner-drawn item's size as its owner answered WM_MEASUREITEM the last time the
    // menu was shown; (0, 0) before that.
    SIZE measured;
};

struct MenuSnapshot {
    HMENU handle = nullptr;
    bool popup = false;  // made by CreatePopupMenu
    std::vector<MenuItemSnapshot> items;
};

// The menu's items in order; nothing for a handle that is no menu.
std::optional<MenuSnapshot> menu(HMENU handle);
// The live menus, in creation order.
std::vector<HMENU> menus();

// What the simulated user does with one pop-up menu.
struct PopupMenuScript {
    // The item to choose: the item of this id or, when `text` is not empty, the first
    // item with this text (ampersands left out, letters in any case, the shortcut key
    // after a tab may be left out), searched through the sub-menus depth first. A grayed item, a sub-menu
    // item, a separator or an item the menu does not hold cannot be chosen: the menu is dismissed. With
    // neither, the menu is dismissed (Escape, or a click outside it).
    UINT commandId = 0;
    std::wstring text;
    // The choice is a mouse click `clickX` pixels right of the item's left edge (a
    // negative value counts from its right edge), halfway down the item; the cursor
    // stays there. Otherwise it is made with the keyboard and the cursor stays where it
    // was.
    bool byMouse = false;
    int clickX = 8;
    // How long the menu stays open before the choice. With the manual clock the clock
    // advances by this, firing each due timer and pumping the queue after each; with the
    // real clock the menu waits as long, running due timers and the queue.
    std::uint64_t openMs = 0;
    // Runs inside the menu's loop once the menu is open (after WM_INITMENUPOPUP and the
    // measuring of owner-drawn items), before the time passes, with the menu shown.
    std::function<void(HMENU)> whileOpen;
};

// Queues the script of a pop-up menu: each menu shown takes the next one. A menu shown
// without a script is dismissed at once, after its opening messages.
void scriptPopupMenu(PopupMenuScript script);
std::size_t scriptedPopupMenus();
// Takes back the script queued last, which no menu has taken yet; false when none is
// queued.
bool withdrawPopupMenuScript();

// The pop-up menu open now; null when none is.
HMENU openPopupMenu();
// Moves the selection of the open menu to the item at `position` (-1: no item), as the
// mouse resting on it does. False when no menu is open or there is no such item.
bool highlightMenuItem(int position);

// One pop-up menu that was shown, in the order they were shown.
struct ShownPopupMenu {
    HMENU menu = nullptr;
    HWND owner = nullptr;
    UINT flags = 0;
    POINT point;
    RECT rect;        // where the menu lay (screen coordinates)
    UINT chosen = 0;  // the item chosen; 0 when dismissed
    bool byMouse = false;
    // The script named an item (by id or text) that the menu does not hold.
    bool namedItemMissing = false;
};
// The menus shown since the last reset (the last 10,000 of them).
std::vector<ShownPopupMenu> shownPopupMenus();
// How many menus were shown since the last reset, kept or not.
std::size_t shownPopupMenuCount();
// The menu shown last; nothing when none was shown since the last reset.
std::optional<ShownPopupMenu> lastShownPopupMenu();
// How many shown menus went to keep the last ones, since the last reset.
std::size_t droppedShownPopupMenus();

}  // namespace win32::sim
