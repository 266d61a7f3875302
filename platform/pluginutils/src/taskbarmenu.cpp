/*
 * Keeps the jump-list items in one locked list, whichever category a caller names. Adding filters
 * out nulls and repeats, and both adding and removing then tidy the separators, so readers get a
 * clean list. Items are told apart by pointer, not content: two items with the same argument can
 * both be present. Each change is journaled with the list as passed in, before any filtering.
 */
#include "pluginutils/taskbarmenu.h"

#include <algorithm>

#include "journal.h"
#include "journaltext.h"

namespace pluginutils {
namespace {

std::shared_ptr<TaskBarMenu::Item> MakeSeparator() {
    auto separator = std::make_shared<TaskBarMenu::Item>();
    separator->separator = true;
    return separator;
}

std::string ItemsText(const std::vector<std::shared_ptr<TaskBarMenu::Item>>& items) {
    std::string text = "[";
    for (const auto& item : items) {
        // More than the opening bracket means an item is already there, so a comma is due.
        if (text.size() > 1) {
            text += ", ";
        }
        text += !item ? "null" : item->separator ? "separator" : QuotedText(item->argument);
    }
    return text + "]";
}

bool Holds(const std::vector<std::shared_ptr<TaskBarMenu::Item>>& items,
           const std::shared_ptr<TaskBarMenu::Item>& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

// A category never starts with a separator and never holds two in a row.
void DropStraySeparators(std::vector<std::shared_ptr<TaskBarMenu::Item>>& items) {
    std::vector<std::shared_ptr<TaskBarMenu::Item>> kept;
    for (auto& item : items) {
        // An empty list counts as after a separator, which drops leading ones: separator, A,
        // separator, separator, B becomes A, separator, B. A trailing separator stays, so items
        // appended later are still set apart.
        const bool afterSeparator = kept.empty() || kept.back()->separator;
        if (item->separator && afterSeparator) {
            continue;
        }
        kept.push_back(std::move(item));
    }
    items.swap(kept);
}

}  // namespace

const std::shared_ptr<TaskBarMenu::Item> TaskBarMenu::Separator = MakeSeparator();

TaskBarMenu::TaskBarMenu() = default;
TaskBarMenu::~TaskBarMenu() = default;

bool TaskBarMenu::addMenuItems(Category /*category*/, const std::vector<std::shared_ptr<Item>>& items,
                               Item::Position position) {
    Journal::instance().record("TaskBarMenu.addMenuItems(Tasks, " + ItemsText(items) + ", " +
                               (position == Item::Begin ? "Begin" : "End") + ")");
    std::vector<std::shared_ptr<Item>> added;
    std::lock_guard lock(m_mutex);
    for (const auto& item : items) {
        // Separators skip the duplicate test because the shared Separator object may stand in
        // several places. Other items are checked against the menu and against this batch, so
        // passing A, A adds A once.
        if (item && (item->separator || (!Holds(m_tasks, item) && !Holds(added, item)))) {
            added.push_back(item);
        }
    }
    // The batch goes in as a block and keeps its order: adding A, B at Begin to a menu of C gives
    // A, B, C.
    m_tasks.insert(position == Item::Begin ? m_tasks.begin() : m_tasks.end(), added.begin(), added.end());
    DropStraySeparators(m_tasks);
    // Tells whether items were passed, not whether the menu changed; a batch of known items still
    // gives true.
    return !items.empty();
}

bool TaskBarMenu::removeMenuItems(Category /*category*/, const std::vector<std::shared_ptr<Item>>& items) {
    Journal::instance().record("TaskBarMenu.removeMenuItems(Tasks, " + ItemsText(items) + ")");
    std::lock_guard lock(m_mutex);
    // Passing the shared Separator removes every place where it stands, not just one.
    std::erase_if(m_tasks, [&items](const auto& held) { return Holds(items, held); });
    DropStraySeparators(m_tasks);
    return !items.empty();
}

bool TaskBarMenu::removeAllMenuItems() {
    Journal::instance().record("TaskBarMenu.removeAllMenuItems()");
    std::lock_guard lock(m_mutex);
    m_tasks.clear();
    return true;
}

std::vector<std::shared_ptr<TaskBarMenu::Item>> TaskBarMenu::getMenuItems(Category /*category*/) const {
    std::lock_guard lock(m_mutex);
    // The copied vector can be walked without the lock, but it points to the same item objects.
    return m_tasks;
}

}  // namespace pluginutils
