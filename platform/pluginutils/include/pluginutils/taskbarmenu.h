#pragma once
// The application's jump list: the items that the task bar shows for the client, by
// category. An item's action runs on the UI thread when the user picks the item.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "win32/types.h"

namespace pluginutils {

class TaskBarMenu {
public:
    enum Category { Tasks = 0 };

    struct Item {
        // Where addMenuItems puts new items in their category.
        enum Position { Begin = 0, End = 1 };

        std::wstring title;
        std::wstring description;
        std::wstring argument;  // names the item
        HMODULE iconModule = nullptr;
        int iconGroupId = 0;  // an icon-group resource of iconModule
        std::function<void()> action;
        bool separator = false;
    };

    // The separator item: a line between groups of items.
    static const std::shared_ptr<Item> Separator;

    TaskBarMenu();
    ~TaskBarMenu();
    TaskBarMenu(const TaskBarMenu&) = delete;
    TaskBarMenu& operator=(const TaskBarMenu&) = delete;

    // Puts the items, in their order, at the beginning or the end of the category; an
    // item that the category holds already stays where it is. A category never starts
    // with a separator or holds two in a row: such separators are dropped. False when
    // the list is empty.
    bool addMenuItems(Category category, const std::vector<std::shared_ptr<Item>>& items,
                      Item::Position position);
    // Takes the items out of the category, then drops separators as addMenuItems does.
    bool removeMenuItems(Category category, const std::vector<std::shared_ptr<Item>>& items);
    // Empties every category.
    bool removeAllMenuItems();
    // The category's items as the task bar shows them, in order.
    std::vector<std::shared_ptr<Item>> getMenuItems(Category category) const;

private:
    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<Item>> m_tasks;
};

}  // namespace pluginutils
