/*
 * Gives simulation controls a view of the menus shown and the shortcuts registered, by asking the
 * two shared registries, and prepares the script for a click on an item's delete image.
 */
#include "pluginutils/menusim.h"

#include "ownerdrawnmenurecords.h"
#include "shortcutregistry.h"

namespace pluginutils::sim {
namespace {

constexpr int kDeleteImageClickX = -4;

}  // namespace

std::vector<OwnerDrawnMenu> shownOwnerDrawnMenus() { return OwnerDrawnMenuRecords::instance().shown(); }

std::size_t shownOwnerDrawnMenuCount() { return OwnerDrawnMenuRecords::instance().count(); }

std::size_t droppedShownOwnerDrawnMenus() { return OwnerDrawnMenuRecords::instance().dropped(); }

std::optional<OwnerDrawnMenu> lastShownOwnerDrawnMenu() { return OwnerDrawnMenuRecords::instance().last(); }

win32::sim::PopupMenuScript deleteImageClick(UINT commandId) {
    win32::sim::PopupMenuScript script;
    script.commandId = commandId;
    // Needed because OnDeleteImage in the menu_v2 host turns down a choice made by keyboard.
    script.byMouse = true;
    script.clickX = kDeleteImageClickX;
    return script;
}

std::vector<Shortcut> registeredShortcuts() { return ShortcutRegistry::instance().registered(); }

}  // namespace pluginutils::sim
