/*
 * Keeps its own list of menu entries and writes it into a native menu. Adding, refreshing or
 * removing an item changes m_entries, and Rebuild then empties the menu and refills it in group
 * order; without a menu the entries are merely held. Command ids come from the range given at
 * construction and stay with an entry until it is removed, so FeedMenuCommandEvent can turn an id
 * back into the item the handler knows. VerifyMenuItems rebuilds a menu that no longer matches the
 * list. DrawItem and Measure rely on MeasureDpi and MeasuresCommand, which PopupMenuHost replaces.
 */
#include "pluginutils/menuhost.h"

#include <algorithm>

#include "menutext.h"
#include "pluginutils/quelvologger.h"
#include "win32/messages.h"

namespace {

constexpr UINT kDefaultDpi = 96;

std::wstring TextOf(const wchar_t* text) { return text == nullptr ? std::wstring() : std::wstring(text); }

UINT StateOf(bool enabled, bool checked) {
    return (enabled ? MFS_ENABLED : MFS_GRAYED) | (checked ? MFS_CHECKED : MFS_UNCHECKED);
}

template <class Entry>
UINT ChildCommandId(const Entry& entry, UINT itemId) {
    const auto found = std::find_if(entry.children.begin(), entry.children.end(),
                                    [itemId](const Entry& child) { return child.itemId == itemId; });
    // 0 can stand for "not held yet" because TakeCommandIds never hands it out.
    return found == entry.children.end() ? 0 : found->commandId;
}

void Clear(HMENU menu) {
    while (GetMenuItemCount(menu) > 0) {
        // RemoveMenu only detaches a sub-menu, where DeleteMenu would destroy it; Rebuild needs
        // the same sub-menu handles again when it refills the menu.
        RemoveMenu(menu, 0, MF_BYPOSITION);
    }
}

std::vector<UINT> CommandIdsIn(HMENU menu) {
    std::vector<UINT> ids;
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        MENUITEMINFOW info;
        info.fMask = MIIM_ID | MIIM_FTYPE;
        GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info);
        // Separators are listed as 0, which is how MenuMatches writes them in its expected list.
        ids.push_back((info.fType & MFT_SEPARATOR) != 0 ? 0 : info.wID);
    }
    return ids;
}

}  // namespace

MenuHost::MenuHost(HMENU menu, bool ownerDrawn, DWORD menuId, const wchar_t* menuName, UINT firstCommandId,
                   UINT lastCommandId, IMenuCommandHandler* handler, bool destroyMenu)
    : m_menu(menu),
      m_ownerDrawn(ownerDrawn),
      m_menuId(menuId),
      m_menuName(TextOf(menuName)),
      m_firstCommandId(firstCommandId),
      m_lastCommandId(lastCommandId),
      m_handler(handler),
      m_destroyMenu(destroyMenu) {}

// Takes neither a menu nor a command id range; PopupMenuHost starts this way and sets the menu
// when it shows one.
MenuHost::MenuHost(DWORD menuId, const wchar_t* menuName, IMenuCommandHandler* handler)
    : m_ownerDrawn(true), m_menuId(menuId), m_menuName(TextOf(menuName)), m_handler(handler) {}

// Sub-menus are detached before they are destroyed, so that a menu the host doesn't own isn't left
// with dead handles and DestroyMenu on the main menu doesn't reach them a second time. The IsMenu
// checks skip menus that are already gone. The main menu itself is destroyed only if m_destroyMenu
// was set.
MenuHost::~MenuHost() {
    for (const Entry& entry : m_entries) {
        if (entry.subMenu != nullptr && IsMenu(entry.subMenu) != FALSE) {
            if (m_menu != nullptr && IsMenu(m_menu) != FALSE) {
                RemoveMenu(m_menu, entry.commandId, MF_BYCOMMAND);
            }
            DestroyMenu(entry.subMenu);
        }
    }
    if (m_destroyMenu && m_menu != nullptr) {
        DestroyMenu(m_menu);
    }
}

bool MenuHost::AddUpdateMenuItem(UINT itemId, const wchar_t* label, const wchar_t* commandName, DWORD extra,
                                 UINT groupPosition, bool enabled, bool checked) {
    // The search covers sub-menu children too, so an id already used in a sub-menu updates that
    // child instead of adding a top-level item.
    Entry* entry = FindItem(itemId);
    if (entry == nullptr) {
        std::vector<UINT> ids;
        // Comes before any change, so the entries and the menu stay as they were when no id is
        // free.
        if (!TakeCommandIds(1, ids)) {
            return false;
        }
        m_entries.push_back(Entry{itemId, ids.front(), {}, {}, 0, 0, true, false, nullptr, {}});
        // Taken after push_back, which may move the entries to new memory.
        entry = &m_entries.back();
    }
    entry->label = TextOf(label);
    entry->commandName = TextOf(commandName);
    entry->extra = extra;
    entry->group = groupPosition;
    entry->enabled = enabled;
    entry->checked = checked;
    Rebuild();
    return true;
}

bool MenuHost::AddUpdateMenuItems(const wchar_t* label, const wchar_t* commandName,
                                  const std::shared_ptr<MenuItemsStruct>& items, DWORD extra,
                                  UINT groupPosition, bool enabled, bool checked) {
    // The command name is the key: a second call with the same name replaces the contents of that
    // sub-menu.
    const std::wstring name = TextOf(commandName);
    Entry* entry = FindSubMenu(name);
    // Items the sub-menu holds already keep their command ids; the others take new ones.
    std::vector<UINT> kept;
    // A new sub-menu needs an id for itself too, so one with three items takes four. If an
    // existing one holds items 1 and 2 and is now given 2 and 5, only item 5 needs an id. A null
    // list gives an empty sub-menu.
    std::size_t missing = entry == nullptr ? 1 : 0;
    for (std::size_t i = 0; items && i < items->items.size(); ++i) {
        const UINT commandId = entry == nullptr ? 0 : ChildCommandId(*entry, items->items[i]->itemId);
        kept.push_back(commandId);
        missing += commandId != 0 ? 0 : 1;
    }
    std::vector<UINT> ids;
    if (!TakeCommandIds(missing, ids)) {
        return false;
    }
    if (entry == nullptr) {
        // The sub-menu takes the last id and the children the ones before it: with 100 to 103 free
        // and three items, it gets 103 and they get 100 to 102.
        m_entries.push_back(Entry{0, ids.back(), {}, name, 0, 0, true, false, CreatePopupMenu(), {}});
        ids.pop_back();
        entry = &m_entries.back();
    }
    // A fresh list in the order given; an old child that isn't in it is dropped, and its command
    // id is free again. The children all have group 0, so Fill puts no separators between them.
    std::vector<Entry> children;
    std::size_t next = 0;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const MenuItem& item = *items->items[i];
        const UINT commandId = kept[i] != 0 ? kept[i] : ids[next++];
        children.push_back(Entry{item.itemId,
                                 commandId,
                                 TextOf(item.label.Get()),
                                 {},
                                 extra,
                                 0,
                                 item.enabled,
                                 item.checked,
                                 nullptr,
                                 {}});
    }
    entry->children = std::move(children);
    entry->label = TextOf(label);
    entry->extra = extra;
    entry->group = groupPosition;
    entry->enabled = enabled;
    entry->checked = checked;
    Rebuild();
    return true;
}

bool MenuHost::RefreshItem(UINT itemId, const wchar_t* text, bool enabled, bool checked) {
    Entry* entry = FindItem(itemId);
    if (entry == nullptr) {
        return false;
    }
    // A null text keeps the label, while an empty one clears it.
    if (text != nullptr) {
        entry->label = text;
    }
    entry->enabled = enabled;
    entry->checked = checked;
    Rebuild();
    return true;
}

bool MenuHost::RemoveMenuItem(UINT itemId) {
    const auto matches = [itemId](const Entry& entry) {
        // Sub-menu entries are stored with item id 0; the first test keeps a call for item 0 from
        // removing them.
        return entry.subMenu == nullptr && entry.itemId == itemId;
    };
    bool removed = std::erase_if(m_entries, matches) != 0;
    for (Entry& entry : m_entries) {
        // The erase stands first because || would skip it once removed is true, leaving the item
        // in later sub-menus.
        removed = std::erase_if(entry.children, matches) != 0 || removed;
    }
    if (removed) {
        Rebuild();
    }
    return removed;
}

bool MenuHost::FeedMenuCommandEvent(UINT commandId) {
    const Entry* entry = FindCommand(commandId);
    // The id of a sub-menu entry opens the sub-menu and is no command. For the other ids the
    // result is true even without a handler, since the command does belong to this host.
    if (entry == nullptr || entry->subMenu != nullptr) {
        return false;
    }
    if (m_handler != nullptr) {
        m_handler->OnMenuHostCommandContext(entry->itemId, entry->extra);
    }
    return true;
}

void MenuHost::VerifyMenuItems(IPluginRuntime* runtime) {
    if (MenuMatches()) {
        return;
    }
    // Restores from the entries, so items that others put into the menu are lost.
    Rebuild();
    pluginutils::QuelvoLogger(runtime).log(
        3, __FILE__, __LINE__, "MenuHost::VerifyMenuItems",
        L"The items of " + m_menuName + L" were changed outside their host; restored");
}

bool MenuHost::ProcessMenuChar(WPARAM wParam, LPARAM lParam, LRESULT& result) {
    const auto menu = reinterpret_cast<HMENU>(lParam);
    // Only the main menu is answered for; a key pressed in a sub-menu returns false.
    if (m_menu == nullptr || menu != m_menu) {
        return false;
    }
    // Read from the menu and not from m_entries, since sorting by group and the added separators
    // shift positions. A separator keeps its place with an empty label, which has no mnemonic.
    std::vector<std::wstring> labels;
    for (UINT commandId : CommandIdsIn(menu)) {
        labels.push_back(commandId == 0 ? std::wstring() : LabelOf(commandId));
    }
    const auto position = pluginutils::MnemonicPosition(labels, static_cast<wchar_t>(LOWORD(wParam)));
    if (!position) {
        return false;
    }
    result = pluginutils::ExecuteItem(*position);
    return true;
}

bool MenuHost::DrawItem(WPARAM /*wParam*/, LPARAM lParam) {
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    // Says whether the item is this host's to draw; nothing is painted here.
    return item != nullptr && item->CtlType == ODT_MENU && m_ownerDrawn && MeasuresCommand(item->itemID);
}

bool MenuHost::Measure(WPARAM /*wParam*/, LPARAM lParam) {
    auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    if (item == nullptr || item->CtlType != ODT_MENU || !m_ownerDrawn || !MeasuresCommand(item->itemID)) {
        return false;
    }
    // The size follows from the label alone, so the item's state has no effect on it.
    const SIZE size = pluginutils::TextItemSize(LabelOf(item->itemID), MeasureDpi());
    item->itemWidth = static_cast<UINT>(size.cx);
    item->itemHeight = static_cast<UINT>(size.cy);
    return true;
}

UINT MenuHost::MeasureDpi() const { return kDefaultDpi; }

bool MenuHost::MeasuresCommand(UINT commandId) const {
    // 0 is no command: it marks separators here.
    return commandId != 0 && FindCommand(commandId) != nullptr;
}

std::wstring MenuHost::LabelOf(UINT commandId) const {
    if (const Entry* entry = FindCommand(commandId)) {
        return entry->label;
    }
    // Reached for an item that isn't in the entries, as when PopupMenuHost shows a menu filled by
    // its caller. The text is then read from the menu, at most 255 characters and the terminator.
    wchar_t text[256] = {};
    MENUITEMINFOW info;
    info.fMask = MIIM_STRING;
    info.dwTypeData = text;
    info.cch = 256;
    return m_menu != nullptr && GetMenuItemInfoW(m_menu, commandId, FALSE, &info) != FALSE
               ? std::wstring(text)
               : std::wstring();
}

// Sub-menu entries are matched only through their children. The pointer is good only until
// m_entries or a child list changes.
MenuHost::Entry* MenuHost::FindItem(UINT itemId) {
    for (Entry& entry : m_entries) {
        if (entry.subMenu == nullptr && entry.itemId == itemId) {
            return &entry;
        }
        for (Entry& child : entry.children) {
            if (child.itemId == itemId) {
                return &child;
            }
        }
    }
    return nullptr;
}

// Finds sub-menu entries by their own id as well, so TakeCommandIds sees those ids as taken.
const MenuHost::Entry* MenuHost::FindCommand(UINT commandId) const {
    for (const Entry& entry : m_entries) {
        if (entry.commandId == commandId) {
            return &entry;
        }
        for (const Entry& child : entry.children) {
            if (child.commandId == commandId) {
                return &child;
            }
        }
    }
    return nullptr;
}

MenuHost::Entry* MenuHost::FindSubMenu(const std::wstring& commandName) {
    const auto found = std::find_if(m_entries.begin(), m_entries.end(), [&commandName](const Entry& entry) {
        return entry.subMenu != nullptr && entry.commandName == commandName;
    });
    return found == m_entries.end() ? nullptr : &*found;
}

bool MenuHost::TakeCommandIds(std::size_t count, std::vector<UINT>& ids) const {
    // With the range 100 to 102 and 101 in use, a count of 2 gives 100 and 102, and a count of 3
    // fails. The test for 0 also ends the loop if the id wraps around after the largest UINT. The
    // ids aren't reserved until an entry stores them, and the vector has to come in empty.
    for (UINT id = m_firstCommandId; id != 0 && id <= m_lastCommandId && ids.size() < count; ++id) {
        if (FindCommand(id) == nullptr) {
            ids.push_back(id);
        }
    }
    if (ids.size() == count) {
        return true;
    }
    Log(L"No free command id left for the menu " + m_menuName);
    return false;
}

void MenuHost::Rebuild() {
    if (m_menu == nullptr) {
        return;
    }
    for (const Entry& entry : m_entries) {
        if (entry.subMenu != nullptr) {
            Clear(entry.subMenu);
            Fill(entry.subMenu, entry.children);
        }
    }
    Clear(m_menu);
    // Sorts a copy, so m_entries keeps the order of adding, and the stable sort keeps that order
    // within a group.
    std::vector<Entry> ordered = m_entries;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Entry& a, const Entry& b) { return a.group < b.group; });
    Fill(m_menu, ordered);
}

void MenuHost::Fill(HMENU menu, const std::vector<Entry>& entries) const {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Groups 1, 1, 2 give item, item, separator, item. MenuMatches repeats this rule and the
        // sort before it; if they differed, VerifyMenuItems would rebuild each time.
        if (i > 0 && entries[i].group != entries[i - 1].group) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        }
        const Entry& entry = entries[i];
        MENUITEMINFOW info;
        info.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_ID | MIIM_STATE | MIIM_DATA | MIIM_SUBMENU;
        info.fType = m_ownerDrawn ? MFT_OWNERDRAW : MFT_STRING;
        info.fState = StateOf(entry.enabled, entry.checked);
        info.wID = entry.commandId;
        info.hSubMenu = entry.subMenu;
        info.dwItemData = entry.commandId;
        // A copy, because the entry is const and dwTypeData takes a writable pointer.
        std::wstring label = entry.label;
        info.dwTypeData = label.data();
        info.cch = static_cast<UINT>(label.size());
        InsertMenuItemW(menu, static_cast<UINT>(GetMenuItemCount(menu)), TRUE, &info);
    }
}

// Compares ids, order and separators of the main menu, but not labels, states or sub-menu
// contents. Without a menu there is nothing to restore, so it counts as matching.
bool MenuHost::MenuMatches() const {
    std::vector<Entry> ordered = m_entries;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Entry& a, const Entry& b) { return a.group < b.group; });
    std::vector<UINT> expected;
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        if (i > 0 && ordered[i].group != ordered[i - 1].group) {
            expected.push_back(0);
        }
        expected.push_back(ordered[i].commandId);
    }
    return m_menu == nullptr || CommandIdsIn(m_menu) == expected;
}

void MenuHost::Log(const std::wstring& text) const {
    if (m_handler != nullptr) {
        m_handler->OnLogMessage(text.c_str());
    }
}
