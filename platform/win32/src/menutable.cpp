/*
 * Keeps the process's menus in one map from handle to items, where a sub-menu is just another
 * entry that an item names by its handle. Public methods take the mutex and hand out copies or a
 * Place, so no reference into the map outlives the lock. Methods ending in Locked expect the mutex
 * to be held already and may recurse. A typical caller finds a Place and then passes it to change,
 * item or remove, which check it again because the table may have changed meanwhile.
 */
#include "menutable.h"

#include <algorithm>
#include <cwctype>
#include <string_view>
#include <utility>

namespace win32 {
namespace {

// Handles count up from 0x5100000, so the first two menus get 0x5100000 and 0x5100004. A handle is
// not given out twice, so an outdated one cannot name a newer menu.
constexpr std::uintptr_t kHandleStep = 4;

// Tells whether the menu was met before and marks it as met. The recursive searches rely on this
// to end when a menu holds itself, directly or through its sub-menus.
bool Visited(std::vector<HMENU>& visited, HMENU menu) {
    if (std::find(visited.begin(), visited.end(), menu) != visited.end()) {
        return true;
    }
    visited.push_back(menu);
    return false;
}

// The four-iterator form of std::equal also compares the lengths, so a mere prefix does not match.
// Case folding follows the current C locale.
bool SameInAnyCase(std::wstring_view a, std::wstring_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](wchar_t x, wchar_t y) { return std::towlower(x) == std::towlower(y); });
}

// As the simulated user names an item: letters in any case, and the item's shortcut key
// after a tab ("&Help topics\tF1") may be left out.
bool SameMenuText(const std::wstring& label, const std::wstring& name) {
    // "Help topics\tF1" answers to "help topics\tf1" and to "help topics". Without a tab, find
    // gives npos and substr keeps the whole label, so the second test repeats the first.
    const std::wstring_view text(label);
    return SameInAnyCase(text, name) || SameInAnyCase(text.substr(0, text.find(L'\t')), name);
}

}  // namespace

std::wstring MenuTextWithoutMnemonics(const std::wstring& text) {
    std::wstring plain;
    // "&Save && E&xit" gives "Save & Exit": a single ampersand is dropped, even at the very end,
    // and a pair yields one.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != L'&') {
            plain += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == L'&') {
            plain += L'&';
            // Skips the second of the pair, which would otherwise be read as the start of another
            // mark.
            ++i;
        }
    }
    return plain;
}

MenuTable& MenuTable::instance() {
    static MenuTable table;
    return table;
}

HMENU MenuTable::create(bool popup) {
    std::lock_guard lock(m_mutex);
    const auto menu = reinterpret_cast<HMENU>(m_nextHandle);
    m_nextHandle += kHandleStep;
    m_menus[menu] = Menu{popup, m_nextOrder++, {}};
    return menu;
}

bool MenuTable::destroy(HMENU menu) {
    std::lock_guard lock(m_mutex);
    if (m_menus.count(menu) == 0) {
        return false;
    }
    destroyLocked(menu);
    return true;
}

// Needs the mutex held by the caller: it is not recursive, so calling destroy for the sub-menus
// would deadlock.
void MenuTable::destroyLocked(HMENU menu) {
    const auto found = m_menus.find(menu);
    if (found == m_menus.end()) {
        return;
    }
    // The items are moved out and the menu erased before the sub-menus are visited. The recursion
    // erases map entries too, and a menu that leads back to itself is then no longer found, which
    // ends the recursion.
    std::vector<Item> items = std::move(found->second.items);
    m_menus.erase(found);
    for (const Item& item : items) {
        if (item.subMenu != nullptr) {
            destroyLocked(item.subMenu);
        }
    }
}

bool MenuTable::isMenu(HMENU menu) const {
    std::lock_guard lock(m_mutex);
    return m_menus.count(menu) != 0;
}

std::optional<MenuTable::Place> MenuTable::find(HMENU menu, UINT item, bool byPosition) const {
    std::lock_guard lock(m_mutex);
    return findLocked(menu, item, byPosition);
}

std::optional<MenuTable::Place> MenuTable::findLocked(HMENU menu, UINT item, bool byPosition) const {
    const auto found = m_menus.find(menu);
    if (found == m_menus.end()) {
        return std::nullopt;
    }
    // A position counts in this menu alone, while an id is also searched for in the sub-menus. The
    // position is unsigned, so -1 arrives as a huge number and finds nothing.
    if (byPosition) {
        if (item >= found->second.items.size()) {
            return std::nullopt;
        }
        return Place{menu, item};
    }
    std::vector<HMENU> visited;
    return findByIdLocked(menu, item, visited);
}

std::optional<MenuTable::Place> MenuTable::findByIdLocked(HMENU menu, UINT id,
                                                          std::vector<HMENU>& visited) const {
    const auto found = m_menus.find(menu);
    if (found == m_menus.end() || Visited(visited, menu)) {
        return std::nullopt;
    }
    const std::vector<Item>& items = found->second.items;
    for (std::size_t position = 0; position < items.size(); ++position) {
        // An item that opens a sub-menu is not matched by its own id, only searched through. The
        // search is depth first, so an id inside the sub-menu at position 0 wins over the same id
        // at position 1 of the outer menu.
        if (items[position].subMenu == nullptr && items[position].id == id) {
            return Place{menu, position};
        }
        if (items[position].subMenu != nullptr) {
            if (const auto inner = findByIdLocked(items[position].subMenu, id, visited)) {
                return inner;
            }
        }
    }
    return std::nullopt;
}

bool MenuTable::insert(HMENU menu, UINT item, bool byPosition, Item record) {
    std::lock_guard lock(m_mutex);
    const auto found = m_menus.find(menu);
    if (found == m_menus.end()) {
        return false;
    }
    std::vector<Item>& items = found->second.items;
    std::size_t position = items.size();
    if (byPosition) {
        // Any position past the end appends: with 3 items, both 3 and 0xFFFFFFFF give 3.
        position = std::min<std::size_t>(item, items.size());
    } else {
        std::vector<HMENU> visited;
        const auto place = findByIdLocked(menu, item, visited);
        if (!place) {
            return false;
        }
        // The id may have been found in a sub-menu, so the record goes into that menu's list and
        // not into `items`. The lock has been held since the search, so at() finds the menu.
        std::vector<Item>& target = m_menus.at(place->menu).items;
        target.insert(target.begin() + static_cast<std::ptrdiff_t>(place->position), std::move(record));
        return true;
    }
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(position), std::move(record));
    return true;
}

// The callback runs with the mutex held, so it must not call back into the table. The place is
// checked for range only: if items were inserted or removed since it was found, it may name a
// different item.
bool MenuTable::change(const Place& place, const std::function<void(Item&)>& change) {
    std::lock_guard lock(m_mutex);
    const auto found = m_menus.find(place.menu);
    if (found == m_menus.end() || place.position >= found->second.items.size()) {
        return false;
    }
    change(found->second.items[place.position]);
    return true;
}

std::optional<MenuTable::Item> MenuTable::item(const Place& place) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_menus.find(place.menu);
    if (found == m_menus.end() || place.position >= found->second.items.size()) {
        return std::nullopt;
    }
    return found->second.items[place.position];
}

// An empty result means there was no such item, while a null handle inside the result means the
// item had no sub-menu. The sub-menu itself stays in the table, and destroying or keeping it is up
// to the caller.
std::optional<HMENU> MenuTable::remove(const Place& place) {
    std::lock_guard lock(m_mutex);
    const auto found = m_menus.find(place.menu);
    if (found == m_menus.end() || place.position >= found->second.items.size()) {
        return std::nullopt;
    }
    std::vector<Item>& items = found->second.items;
    const HMENU subMenu = items[place.position].subMenu;
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(place.position));
    return subMenu;
}

std::optional<std::vector<MenuTable::Item>> MenuTable::items(HMENU menu) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_menus.find(menu);
    if (found == m_menus.end()) {
        return std::nullopt;
    }
    // Returns a copy, so the caller can walk the items without the lock and does not see later
    // changes.
    return found->second.items;
}

std::optional<MenuTable::Place> MenuTable::findItem(HMENU menu, UINT id, const std::wstring& text) const {
    std::lock_guard lock(m_mutex);
    std::vector<HMENU> visited;
    return findItemLocked(menu, id, text, visited);
}

std::optional<MenuTable::Place> MenuTable::findItemLocked(HMENU menu, UINT id, const std::wstring& text,
                                                          std::vector<HMENU>& visited) const {
    const auto found = m_menus.find(menu);
    if (found == m_menus.end() || Visited(visited, menu)) {
        return std::nullopt;
    }
    const std::vector<Item>& items = found->second.items;
    for (std::size_t position = 0; position < items.size(); ++position) {
        const Item& item = items[position];
        if ((item.type & MFT_SEPARATOR) != 0) {
            continue;
        }
        // Text, when given, replaces the id altogether. Only the label loses its ampersands: an
        // item labelled "Cut && paste" must be named "Cut & paste". Unlike the search by id above,
        // an item with a sub-menu can match here, and it does so before its sub-menu is searched.
        const bool matches =
            text.empty() ? item.id == id : SameMenuText(MenuTextWithoutMnemonics(item.text), text);
        if (matches) {
            return Place{menu, position};
        }
        if (item.subMenu != nullptr) {
            if (const auto inner = findItemLocked(item.subMenu, id, text, visited)) {
                return inner;
            }
        }
    }
    return std::nullopt;
}

bool MenuTable::highlight(HMENU menu, int position) {
    std::lock_guard lock(m_mutex);
    const auto found = m_menus.find(menu);
    // The size is cast to int because -1 compared as unsigned would exceed every size and be
    // refused. A negative position passes the check and equals no index, so the loop clears all
    // highlights.
    if (found == m_menus.end() || position >= static_cast<int>(found->second.items.size())) {
        return false;
    }
    std::vector<Item>& items = found->second.items;
    for (std::size_t index = 0; index < items.size(); ++index) {
        const bool on = static_cast<int>(index) == position;
        items[index].state = on ? (items[index].state | MFS_HILITE) : (items[index].state & ~MFS_HILITE);
    }
    return true;
}

std::optional<sim::MenuSnapshot> MenuTable::snapshot(HMENU menu) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_menus.find(menu);
    if (found == m_menus.end()) {
        return std::nullopt;
    }
    // Sub-menus appear by handle only, so their items need a snapshot of their own.
    sim::MenuSnapshot snapshot{menu, found->second.popup, {}};
    for (const Item& item : found->second.items) {
        snapshot.items.push_back(sim::MenuItemSnapshot{item.id, item.text, item.type, item.state,
                                                       item.subMenu, item.data, item.measured});
    }
    return snapshot;
}

std::vector<HMENU> MenuTable::live() const {
    std::lock_guard lock(m_mutex);
    std::vector<std::pair<std::uint64_t, HMENU>> ordered;
    for (const auto& [handle, menu] : m_menus) {
        ordered.emplace_back(menu.order, handle);
    }
    // Sorts by creation order. The order numbers are unique, so the handle in the pair never
    // decides.
    std::sort(ordered.begin(), ordered.end());
    std::vector<HMENU> handles;
    for (const auto& entry : ordered) {
        handles.push_back(entry.second);
    }
    return handles;
}

void MenuTable::reset() {
    std::lock_guard lock(m_mutex);
    // The handle and order counters keep running, so handles from before the reset stay invalid.
    m_menus.clear();
}

}  // namespace win32
