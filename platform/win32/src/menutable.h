#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "win32/menusim.h"

namespace win32 {

// The menus of the process by handle: their items, and which menu holds which as a
// sub-menu. The lock guards the tables; nothing is called while it is held.
class MenuTable {
public:
    struct Item {
        UINT type = MFT_STRING;
        UINT state = 0;
        UINT id = 0;
        HMENU subMenu = nullptr;
        ULONG_PTR data = 0;
        std::wstring text;
        SIZE measured;
        HBITMAP bitmap = nullptr;
    };

    // Where an item lies: its menu and its position there.
    struct Place {
        HMENU menu = nullptr;
        std::size_t position = 0;
    };

    static MenuTable& instance();

    HMENU create(bool popup);
    // Destroys the menu and every sub-menu it holds; false for a handle that is no menu.
    bool destroy(HMENU menu);
    bool isMenu(HMENU menu) const;

    // The item at a position of the menu, or of that id in the menu or its sub-menus.
    std::optional<Place> find(HMENU menu, UINT item, bool byPosition) const;
    // Inserts before the item that `item` names (appends past the end or when the id is
    // not found by position); false for no menu, or an id not found by command.
    bool insert(HMENU menu, UINT item, bool byPosition, Item record);
    // Runs `change` on the item under the lock; false when there is no such item.
    bool change(const Place& place, const std::function<void(Item&)>& change);
    std::optional<Item> item(const Place& place) const;
    // Takes the item out; gives its sub-menu (null when none).
    std::optional<HMENU> remove(const Place& place);
    std::optional<std::vector<Item>> items(HMENU menu) const;

    // The first item, not a separator, with the id or, when `text` is not empty, with
    // that text (ampersands left out), in the menu and its sub-menus, depth first.
    std::optional<Place> findItem(HMENU menu, UINT id, const std::wstring& text) const;
    // MFS_HILITE on the item at `position` (none for -1) of the menu, off on the others.
    bool highlight(HMENU menu, int position);

    std::optional<sim::MenuSnapshot> snapshot(HMENU menu) const;
    std::vector<HMENU> live() const;
    void reset();

private:
    struct Menu {
        bool popup = false;
        std::uint64_t order = 0;
        std::vector<Item> items;
    };

    MenuTable() = default;
    std::optional<Place> findLocked(HMENU menu, UINT item, bool byPosition) const;
    std::optional<Place> findByIdLocked(HMENU menu, UINT id, std::vector<HMENU>& visited) const;
    std::optional<Place> findItemLocked(HMENU menu, UINT id, const std::wstring& text,
                                        std::vector<HMENU>& visited) const;
    void destroyLocked(HMENU menu);

    mutable std::mutex m_mutex;
    std::map<HMENU, Menu> m_menus;
    std::uintptr_t m_nextHandle = 0x5100000;
    std::uint64_t m_nextOrder = 0;
};

// The text without its ampersands (the mnemonic marks), "&&" giving one "&".
std::wstring MenuTextWithoutMnemonics(const std::wstring& text);

}  // namespace win32
