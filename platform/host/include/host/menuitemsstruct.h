#pragma once
// The items of a sub-menu that one call of the host's addMenuItems brings (for example
// the docked window's positions): host, plug-in and the plug-in utility library's menu
// hosts build and read it, so its layout is shared here. It is handed around under
// shared ownership and owns its items; each item owns its label.

#include <memory>
#include <vector>

#include "com/bstrholder.h"
#include "win32/types.h"

struct MenuItem {
    DWORD itemId = 0;
    com::Bstr label;
    DWORD reserved1 = 0;
    DWORD reserved2 = 0;
    bool checked = false;
    bool enabled = true;
};

struct MenuItemsStruct {
    // Appends an item with a copy of the label (null: an item without a label).
    void AddItem(DWORD itemId, const wchar_t* label, bool checked, bool enabled) {
        auto item = std::make_unique<MenuItem>();
        item->itemId = itemId;
        item->label = com::Bstr(label);
        item->checked = checked;
        item->enabled = enabled;
        items.push_back(std::move(item));
    }

    std::vector<std::unique_ptr<MenuItem>> items;
};
