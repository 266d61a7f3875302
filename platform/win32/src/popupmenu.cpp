// TrackPopupMenu(Ex): the menu's own loop, played by the simulated user's script.

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "clock.h"
#include "desktop.h"
#include "format.h"
#include "journal.h"
#include "menulayout.h"
#include "menutable.h"
#include "popupmenusession.h"
#include "win32/input.h"
#include "win32/menu.h"

using win32::Desktop;
using win32::MenuTable;

namespace {

// Names the flags in the journal's text of a call.
constexpr win32::FlagName kTrackFlagNames[] = {
    {TPM_RETURNCMD, "TPM_RETURNCMD"},     {TPM_NONOTIFY, "TPM_NONOTIFY"},
    {TPM_BOTTOMALIGN, "TPM_BOTTOMALIGN"}, {TPM_VCENTERALIGN, "TPM_VCENTERALIGN"},
    {TPM_RIGHTALIGN, "TPM_RIGHTALIGN"},   {TPM_CENTERALIGN, "TPM_CENTERALIGN"},
    {TPM_RIGHTBUTTON, "TPM_RIGHTBUTTON"},
};
// Bounds the search through nested sub-menus, so that a menu that contains itself cannot recurse
// without end.
constexpr int kMaxMenuDepth = 16;

// The choice of the last menu that ran to its end on this thread. A refused call leaves it alone;
// a dismissed menu overwrites it with a choice whose id is 0.
thread_local std::optional<POPUPMENUCHOICE> t_lastChoice;

// The owner measures each owner-drawn item of the menu; the sizes are kept with the items.
void MeasureItems(HMENU menu, HWND owner) {
    // A snapshot of the items: the owner's handler runs inside the loop and may change the menu
    // meanwhile.
    const auto items = MenuTable::instance().items(menu);
    for (std::size_t position = 0; items && position < items->size(); ++position) {
        const MenuTable::Item& item = (*items)[position];
        if ((item.type & MFT_OWNERDRAW) == 0) {
            continue;
        }
        MEASUREITEMSTRUCT measure;
        measure.CtlType = ODT_MENU;
        measure.itemID = item.id;
        measure.itemData = item.data;
        // Sent, not posted: the owner writes width and height into this local struct, and they are
        // read right after the call.
        Desktop::instance().send(owner, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure));
        MenuTable::instance().change(MenuTable::Place{menu, position}, [&measure](MenuTable::Item& record) {
            record.measured =
                SIZE{static_cast<LONG>(measure.itemWidth), static_cast<LONG>(measure.itemHeight)};
        });
    }
}

// The menu stays open for `ms`: the clock moves on, timers fire and the queue runs.
void StayOpen(std::uint64_t ms) {
    // With a manual clock no real time passes; the simulated time is moved on in one call.
    if (win32::Clock::instance().isManual()) {
        Desktop::instance().advance(ms);
        return;
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // Runs at least one round, even for 0 ms, so messages already queued are handled before the
    // choice is made.
    do {
        Desktop::instance().runDueTimers();
        Desktop::instance().pump();
        // Sleeps until the next timer or the end, whichever is first: with 100 ms to stay and a
        // timer due in 30 ms, it wakes after 30 ms, runs the timer and goes on.
        const auto next = Desktop::instance().untilNextTimer();
        const auto wake =
            next ? std::min(end, std::chrono::steady_clock::now() + std::chrono::milliseconds(*next)) : end;
        std::this_thread::sleep_until(wake);
    } while (std::chrono::steady_clock::now() < end);
    // A last round, for timers that fall due just as the time runs out.
    Desktop::instance().runDueTimers();
    Desktop::instance().pump();
}

// Where the item lies: in the menu's layout, or in a sub-menu opened beside its item.
std::optional<RECT> ItemRect(HMENU menu, const win32::MenuLayout& layout, const MenuTable::Place& target,
                             int depth) {
    // The layout's rectangles are parallel to the menu's items, so an item's position indexes
    // both.
    if (target.menu == menu) {
        return layout.items.at(target.position);
    }
    const auto items = MenuTable::instance().items(menu);
    if (!items || depth >= kMaxMenuDepth) {
        return std::nullopt;
    }
    for (std::size_t position = 0; position < items->size(); ++position) {
        const HMENU subMenu = (*items)[position].subMenu;
        const auto subItems = subMenu != nullptr ? MenuTable::instance().items(subMenu) : std::nullopt;
        if (!subItems) {
            continue;
        }
        const RECT& parent = layout.items[position];
        // A sub-menu is laid out with its origin at the top right corner of its parent item and
        // without alignment flags. A parent item with right 120 and top 40 puts it at (120, 40).
        // The search then goes depth first and returns the first match.
        const win32::MenuLayout subLayout = win32::LayOutMenu(*subItems, POINT{parent.right, parent.top}, 0);
        if (const auto rect = ItemRect(subMenu, subLayout, target, depth + 1)) {
            return rect;
        }
    }
    return std::nullopt;
}

// An item that opens a sub-menu, a separator and a grayed or disabled item cannot be chosen.
bool Choosable(const MenuTable::Item& item) {
    return item.subMenu == nullptr && (item.type & MFT_SEPARATOR) == 0 &&
           (item.state & (MF_GRAYED | MF_DISABLED)) == 0;
}

// The simulated user's choice, made as the script says. `missing` tells whether the
// script named an item that the menu does not hold.
POPUPMENUCHOICE Choose(HMENU menu, const win32::MenuLayout& layout, const win32::sim::PopupMenuScript& script,
                       bool& missing) {
    POPUPMENUCHOICE choice;
    choice.hMenu = menu;
    // A script with neither an id nor a text names no item, which means that the user dismisses
    // the menu.
    const bool named = script.commandId != 0 || !script.text.empty();
    const auto place =
        named ? MenuTable::instance().findItem(menu, script.commandId, script.text) : std::nullopt;
    // An item that is found but cannot be chosen does not count as missing; the menu then closes
    // without a choice.
    missing = named && !place;
    const auto item = place ? MenuTable::instance().item(*place) : std::nullopt;
    if (!item || !Choosable(*item)) {
        return choice;
    }
    // The item may lie in a sub-menu, so the handle changes from the tracked menu to the one that
    // holds it.
    choice.hMenu = place->menu;
    choice.wID = item->id;
    choice.position = static_cast<int>(place->position);
    if (const auto rect = ItemRect(menu, layout, *place, 0)) {
        choice.rcItem = *rect;
    }
    // The click point is derived from the item's rectangle, so this has to follow the ItemRect
    // call. The cursor moves there too, as a real click would leave it.
    if (script.byMouse) {
        choice.byMouse = TRUE;
        choice.ptClick = win32::ClickPoint(choice.rcItem, script.clickX);
        SetCursorPos(choice.ptClick.x, choice.ptClick.y);
    }
    return choice;
}

// Runs one menu from opening to result for both entry points. The owner gets its messages in a
// fixed order around the script, and the call returns once the menu is closed.
BOOL Track(const char* function, HMENU menu, UINT flags, int x, int y, HWND owner) {
    const std::string arguments = win32::Arguments(
        win32::HandleText(menu), win32::FlagsText(flags, kTrackFlagNames), x, y, win32::HandleText(owner));
    // open() comes last because it takes the session's single slot: a bad menu or window has to
    // fail before that, or the slot would stay taken with no close() to free it.
    if (!MenuTable::instance().isMenu(menu) || !Desktop::instance().isWindow(owner) ||
        !win32::PopupMenuSession::instance().open(menu)) {
        win32::Journal::instance().record(function, arguments, "FALSE");
        return FALSE;
    }
    Desktop::instance().send(owner, WM_ENTERMENULOOP, TRUE, 0);
    Desktop::instance().send(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(0, FALSE));
    // Measured before the layout is made, since the layout reads the sizes kept with the items;
    // and after WM_INITMENUPOPUP, where the owner may still fill the menu.
    MeasureItems(menu, owner);
    const win32::MenuLayout layout = win32::LayOutMenu(
        MenuTable::instance().items(menu).value_or(std::vector<MenuTable::Item>{}), POINT{x, y}, flags);
    // Taken after the owner's opening messages, so a script queued in one of their handlers still
    // serves this menu.
    const win32::sim::PopupMenuScript script = win32::PopupMenuSession::instance().take();
    if (script.whileOpen) {
        script.whileOpen(menu);
    }
    StayOpen(script.openMs);
    bool missing = false;
    const POPUPMENUCHOICE choice = Choose(menu, layout, script, missing);
    MenuTable::instance().highlight(menu, -1);
    Desktop::instance().send(owner, WM_UNINITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
    Desktop::instance().send(owner, WM_EXITMENULOOP, TRUE, 0);
    // Closed after the owner's last message, so its handlers still find this menu open; from here
    // on another menu can open.
    win32::PopupMenuSession::instance().close();
    t_lastChoice = choice;
    win32::PopupMenuSession::instance().record(win32::sim::ShownPopupMenu{
        menu, owner, flags, POINT{x, y}, layout.menu, choice.wID, choice.byMouse != FALSE, missing});
    win32::Journal::instance().record(function, arguments, std::to_string(choice.wID));
    // With TPM_RETURNCMD the return value itself is the chosen id, 0 for none, and no WM_COMMAND
    // is posted.
    if ((flags & TPM_RETURNCMD) != 0) {
        return static_cast<BOOL>(choice.wID);
    }
    if (choice.wID != 0) {
        // Posted, so the owner handles it after this call has returned. The message carries the
        // low 16 bits of the id: 0x12345 arrives as 0x2345.
        Desktop::instance().post(owner, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(choice.wID), 0), 0);
    }
    return choice.wID != 0 ? TRUE : FALSE;
}

}  // namespace

extern "C" {

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int /*reserved*/, HWND owner,
                    const RECT* /*ignored*/) {
    return Track("TrackPopupMenu", menu, flags, x, y, owner);
}

BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, const TPMPARAMS* /*params*/) {
    return Track("TrackPopupMenuEx", menu, flags, x, y, owner);
}

// Succeeds after a dismissed menu as well; the caller tells that case by an id of 0.
BOOL GetPopupMenuChoice(POPUPMENUCHOICE* choice) {
    if (choice == nullptr || !t_lastChoice) {
        return FALSE;
    }
    *choice = *t_lastChoice;
    return TRUE;
}

}  // extern "C"
