/*
 * Implements the menu API on top of the shared menu table. Callers' flags or item records are
 * first turned into table items, and lookups turn an id or a position into a place that the table
 * then reads, changes or removes. Apply and Read are the two directions of the record conversion,
 * both steered by the record's mask. The exported functions translate the table's optional results
 * into the return values of the API, such as FALSE, -1 or 0xFFFFFFFF.
 */
#include "win32/menu.h"

#include <algorithm>
#include <cwchar>
#include <string>

#include "menutable.h"

using win32::MenuTable;

namespace {

// The one cbSize that the item record functions accept; any other makes them fail before another
// field is read.
constexpr UINT kRecordSize = 48;
// Masks out the flags that describe the call or the item's kind, such as MF_BYPOSITION, so that
// they are not stored as state.
constexpr UINT kStateFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_HILITE | MF_DEFAULT;
constexpr UINT kEnableFlags = MF_GRAYED | MF_DISABLED;
constexpr DWORD kNoItem = 0xFFFFFFFF;

// The item that AppendMenuW and InsertMenuW describe with their flags.
MenuTable::Item ItemFromFlags(UINT flags, UINT_PTR id, LPCWSTR text) {
    MenuTable::Item item;
    item.state = flags & kStateFlags;
    // With MF_POPUP the same argument carries a menu handle, so the id keeps only its low 32 bits
    // while subMenu below takes the full value.
    item.id = static_cast<UINT>(id);
    // The order decides when flags are combined: a separator ignores the text argument even if
    // MF_OWNERDRAW is set too.
    if ((flags & MF_SEPARATOR) != 0) {
        item.type = MFT_SEPARATOR;
    } else if ((flags & MF_OWNERDRAW) != 0) {
        item.type = MFT_OWNERDRAW;
        // For an owner-drawn item the argument is the application's own data, so it is stored as a
        // number and never read as a string.
        item.data = reinterpret_cast<ULONG_PTR>(text);
    } else if (text != nullptr) {
        item.text = text;
    }
    if ((flags & MF_POPUP) != 0) {
        item.subMenu = reinterpret_cast<HMENU>(id);
    }
    return item;
}

std::wstring TextOf(const MENUITEMINFOW& info) {
    if (info.dwTypeData == nullptr) {
        return {};
    }
    // A length of 0 means that the text runs to its terminator.
    if (info.cch == 0) {
        return info.dwTypeData;
    }
    const wchar_t* begin = info.dwTypeData;
    // The length is an upper limit: with cch 5, a buffer holding "ab", a null and two more
    // characters gives "ab". A buffer without a terminator is read for cch characters at most.
    const wchar_t* end = std::find(begin, begin + info.cch, L'\0');
    return std::wstring(begin, end);
}

// Writes the fields that the record's mask names into the item.
void Apply(const MENUITEMINFOW& info, MenuTable::Item& item) {
    if ((info.fMask & (MIIM_FTYPE | MIIM_TYPE)) != 0) {
        item.type = info.fType;
    }
    // MIIM_STRING names the text directly. MIIM_TYPE brings text only if the type is none of these
    // three, because dwTypeData then means something other than a string.
    if ((info.fMask & MIIM_STRING) != 0 ||
        ((info.fMask & MIIM_TYPE) != 0 && (info.fType & (MFT_SEPARATOR | MFT_OWNERDRAW | MFT_BITMAP)) == 0)) {
        item.text = TextOf(info);
    }
    if ((info.fMask & MIIM_STATE) != 0) {
        item.state = info.fState;
    }
    if ((info.fMask & MIIM_ID) != 0) {
        item.id = info.wID;
    }
    if ((info.fMask & MIIM_SUBMENU) != 0) {
        item.subMenu = info.hSubMenu;
    }
    if ((info.fMask & MIIM_DATA) != 0) {
        item.data = info.dwItemData;
    }
    if ((info.fMask & MIIM_BITMAP) != 0) {
        item.bitmap = info.hbmpItem;
    }
}

void CopyText(const std::wstring& text, MENUITEMINFOW& info) {
    // Without a buffer the caller is asking for the length, which is reported without the
    // terminator.
    if (info.dwTypeData == nullptr) {
        info.cch = static_cast<UINT>(text.size());
        return;
    }
    // Leaving here also keeps cch - 1 below from wrapping around to a huge count.
    if (info.cch == 0) {
        return;
    }
    // The incoming cch includes room for the terminator. With cch 4, "Paste" is cut to "Pas" and
    // cch comes back as 3.
    const std::size_t count = std::min<std::size_t>(text.size(), info.cch - 1);
    std::wmemcpy(info.dwTypeData, text.data(), count);
    info.dwTypeData[count] = L'\0';
    info.cch = static_cast<UINT>(count);
}

void Read(const MenuTable::Item& item, MENUITEMINFOW& info) {
    if ((info.fMask & (MIIM_FTYPE | MIIM_TYPE)) != 0) {
        info.fType = item.type;
    }
    // A stored MF_GRAYED (1) reads back as 3, but the item itself keeps 1, and that is what
    // EnableMenuItem reports as the previous state.
    if ((info.fMask & MIIM_STATE) != 0) {
        // Grayed and disabled read back as one state, as on the original platform.
        info.fState = (item.state & kEnableFlags) != 0 ? item.state | MFS_GRAYED : item.state;
    }
    if ((info.fMask & MIIM_ID) != 0) {
        info.wID = item.id;
    }
    if ((info.fMask & MIIM_SUBMENU) != 0) {
        info.hSubMenu = item.subMenu;
    }
    if ((info.fMask & MIIM_DATA) != 0) {
        info.dwItemData = item.data;
    }
    // Items store no check mark bitmaps, so a query for them gets null.
    if ((info.fMask & MIIM_CHECKMARKS) != 0) {
        info.hbmpChecked = nullptr;
        info.hbmpUnchecked = nullptr;
    }
    if ((info.fMask & MIIM_BITMAP) != 0) {
        info.hbmpItem = item.bitmap;
    }
    if ((info.fMask & (MIIM_STRING | MIIM_TYPE)) != 0) {
        CopyText(item.text, info);
    }
}

// Null means no submenu and is accepted; any other handle must name a menu in the table.
bool ValidSubMenu(HMENU subMenu) { return subMenu == nullptr || MenuTable::instance().isMenu(subMenu); }

std::optional<MenuTable::Place> FindItem(HMENU menu, UINT item, UINT flags) {
    return MenuTable::instance().find(menu, item, (flags & MF_BYPOSITION) != 0);
}

BOOL Insert(HMENU menu, UINT position, bool byPosition, MenuTable::Item item) {
    if (!ValidSubMenu(item.subMenu)) {
        return FALSE;
    }
    return MenuTable::instance().insert(menu, position, byPosition, std::move(item)) ? TRUE : FALSE;
}

}  // namespace

extern "C" {

HMENU CreateMenu() { return MenuTable::instance().create(false); }

HMENU CreatePopupMenu() { return MenuTable::instance().create(true); }

BOOL DestroyMenu(HMENU menu) { return MenuTable::instance().destroy(menu) ? TRUE : FALSE; }

BOOL IsMenu(HMENU menu) { return MenuTable::instance().isMenu(menu) ? TRUE : FALSE; }

BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR id, LPCWSTR text) {
    // The count is also the position just past the last item. An unknown menu gives -1, which must
    // be caught before the cast turns it into a huge position.
    const int count = GetMenuItemCount(menu);
    if (count < 0) {
        return FALSE;
    }
    return Insert(menu, static_cast<UINT>(count), true, ItemFromFlags(flags, id, text));
}

BOOL InsertMenuW(HMENU menu, UINT position, UINT flags, UINT_PTR id, LPCWSTR text) {
    return Insert(menu, position, (flags & MF_BYPOSITION) != 0, ItemFromFlags(flags, id, text));
}

BOOL InsertMenuItemW(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOW* info) {
    if (info == nullptr || info->cbSize != kRecordSize) {
        return FALSE;
    }
    MenuTable::Item record;
    // Fields that the mask leaves out keep the defaults of a fresh item.
    Apply(*info, record);
    return Insert(menu, item, byPosition != FALSE, std::move(record));
}

BOOL GetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, MENUITEMINFOW* info) {
    if (info == nullptr || info->cbSize != kRecordSize) {
        return FALSE;
    }
    const auto place = MenuTable::instance().find(menu, item, byPosition != FALSE);
    const auto record = place ? MenuTable::instance().item(*place) : std::nullopt;
    if (!record) {
        return FALSE;
    }
    Read(*record, *info);
    return TRUE;
}

BOOL SetMenuItemInfoW(HMENU menu, UINT item, BOOL byPosition, const MENUITEMINFOW* info) {
    // The submenu is checked before anything is written, so a refused call leaves the item as it
    // was.
    if (info == nullptr || info->cbSize != kRecordSize ||
        ((info->fMask & MIIM_SUBMENU) != 0 && !ValidSubMenu(info->hSubMenu))) {
        return FALSE;
    }
    const auto place = MenuTable::instance().find(menu, item, byPosition != FALSE);
    return place && MenuTable::instance().change(*place,
                                                 [info](MenuTable::Item& record) { Apply(*info, record); })
               ? TRUE
               : FALSE;
}

int GetMenuItemCount(HMENU menu) {
    const auto items = MenuTable::instance().items(menu);
    return items ? static_cast<int>(items->size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
    if (position < 0) {
        return kNoItem;
    }
    const auto place = MenuTable::instance().find(menu, static_cast<UINT>(position), true);
    const auto item = place ? MenuTable::instance().item(*place) : std::nullopt;
    // An item that opens a submenu reports no id here, even though one is stored.
    return item && item->subMenu == nullptr ? item->id : kNoItem;
}

HMENU GetSubMenu(HMENU menu, int position) {
    if (position < 0) {
        return nullptr;
    }
    const auto place = MenuTable::instance().find(menu, static_cast<UINT>(position), true);
    const auto item = place ? MenuTable::instance().item(*place) : std::nullopt;
    return item ? item->subMenu : nullptr;
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags) {
    const auto place = FindItem(menu, item, flags);
    // Stays at 0xFFFFFFFF when no item is found, which differs from both real answers, 0 and
    // MF_CHECKED.
    DWORD previous = kNoItem;
    if (place) {
        MenuTable::instance().change(*place, [&previous, flags](MenuTable::Item& record) {
            previous = record.state & MF_CHECKED;
            record.state = (record.state & ~MF_CHECKED) | (flags & MF_CHECKED);
        });
    }
    return previous;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags) {
    const auto place = FindItem(menu, item, flags);
    BOOL previous = -1;
    if (place) {
        MenuTable::instance().change(*place, [&previous, flags](MenuTable::Item& record) {
            previous = static_cast<BOOL>(record.state & kEnableFlags);
            // Only the two enable bits are replaced. A grayed and checked item (9) enabled with
            // flags 0 becomes 8, and the call returns 1.
            record.state = (record.state & ~kEnableFlags) | (flags & kEnableFlags);
        });
    }
    return previous;
}

BOOL RemoveMenu(HMENU menu, UINT item, UINT flags) {
    const auto place = FindItem(menu, item, flags);
    // Success depends on whether remove returned a value, not on the handle inside it. A submenu
    // is detached but not destroyed, unlike in DeleteMenu.
    return place && MenuTable::instance().remove(*place) ? TRUE : FALSE;
}

BOOL DeleteMenu(HMENU menu, UINT item, UINT flags) {
    const auto place = FindItem(menu, item, flags);
    const auto subMenu = place ? MenuTable::instance().remove(*place) : std::nullopt;
    // An empty optional means that nothing was removed, while a null handle inside it means that
    // the removed item had no submenu.
    if (!subMenu) {
        return FALSE;
    }
    if (*subMenu != nullptr) {
        MenuTable::instance().destroy(*subMenu);
    }
    return TRUE;
}

}  // extern "C"
