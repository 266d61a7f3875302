#pragma once
// Simulation controls of the plug-in utility library's menus and keyboard shortcuts:
// the owner-drawn menus shown, the scripted click on a custom status's delete image,
// and the shortcut keys registered. Used by tests and the simulated client, never by
// the plug-in.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "win32/menusim.h"
#include "win32/types.h"

namespace pluginutils::sim {

// One item of an owner-drawn menu as it was shown.
struct OwnerDrawnMenuItem {
    UINT commandId = 0;
    bool separator = false;
    std::wstring text;
    UINT pictureId = 0;  // the picture left of the text; 0 when none
    bool custom = false;
    int width = 0;  // at the host's DPI
    int height = 0;
    std::wstring pictureFile;  // the file the layout names for the picture; empty when none
};

// One owner-drawn menu that a menu_v2 host showed, in the order they were shown (the
// last simjournal::kKeptEntries of them are kept).
struct OwnerDrawnMenu {
    HWND owner = nullptr;
    POINT point;
    int dpi = 96;
    std::vector<OwnerDrawnMenuItem> items;
    UINT chosen = 0;
    bool onDeleteImage = false;
};
std::vector<OwnerDrawnMenu> shownOwnerDrawnMenus();
// How many were shown since the last reset, those no longer kept among them.
std::size_t shownOwnerDrawnMenuCount();
// The one shown last; nothing before the first.
std::optional<OwnerDrawnMenu> lastShownOwnerDrawnMenu();
// How many went to keep the last 10,000, since the last reset.
std::size_t droppedShownOwnerDrawnMenus();

// The script of a click on the delete image of the item of that command id, 4 pixels
// left of the item's right edge (win32::sim::scriptPopupMenu takes it).
win32::sim::PopupMenuScript deleteImageClick(UINT commandId);

// One shortcut key registered with ShortcutKeysListener, in registration order.
struct Shortcut {
    int id = 0;
    HWND window = nullptr;
    bool includeChildren = false;
    bool consume = false;
    int priority = 0;
    int modifiers = 0;  // the listener's codes (ShortcutKeysListener::Modifier)
    UINT key = 0;
    bool handlerAlive = false;
};
std::vector<Shortcut> registeredShortcuts();

}  // namespace pluginutils::sim
