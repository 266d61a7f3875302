/*
 * Forwards the simulation's pop-up menu controls and holds no state itself: a menu's content comes
 * from MenuTable, while queued scripts, the open menu and the menus shown are kept by
 * PopupMenuSession.
 */
#include "win32/menusim.h"

#include "menutable.h"
#include "popupmenusession.h"

namespace win32::sim {

std::optional<MenuSnapshot> menu(HMENU handle) { return MenuTable::instance().snapshot(handle); }

std::vector<HMENU> menus() { return MenuTable::instance().live(); }

void scriptPopupMenu(PopupMenuScript script) { PopupMenuSession::instance().queue(std::move(script)); }

std::size_t scriptedPopupMenus() { return PopupMenuSession::instance().queued(); }

bool withdrawPopupMenuScript() { return PopupMenuSession::instance().withdrawLast(); }

HMENU openPopupMenu() { return PopupMenuSession::instance().openMenu(); }

bool highlightMenuItem(int position) {
    // The handle is fetched first and the table asked in a separate call, so a menu destroyed in
    // between makes highlight return false.
    const HMENU open = PopupMenuSession::instance().openMenu();
    return open != nullptr && MenuTable::instance().highlight(open, position);
}

std::vector<ShownPopupMenu> shownPopupMenus() { return PopupMenuSession::instance().shown(); }

std::size_t shownPopupMenuCount() { return PopupMenuSession::instance().shownCount(); }

std::optional<ShownPopupMenu> lastShownPopupMenu() { return PopupMenuSession::instance().lastShown(); }

std::size_t droppedShownPopupMenus() { return PopupMenuSession::instance().droppedShown(); }

}  // namespace win32::sim
