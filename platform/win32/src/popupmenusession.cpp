/*
 * Holds what the simulated user will do with coming menus, which menu is open, and what was shown.
 * Scripts queue up first in, first out, and a tracked menu claims the open slot, takes one script,
 * frees the slot and records the outcome. One mutex guards all of it and is not recursive, so a
 * method that holds it must not call another that locks it.
 */
#include "popupmenusession.h"

#include "menutable.h"

namespace win32 {
namespace {

int Highlighted(const std::vector<MenuTable::Item>& items) {
    for (std::size_t index = 0; index < items.size(); ++index) {
        if ((items[index].state & MFS_HILITE) != 0) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

// The next item from `from` in the direction of `step` that is no separator; -1 when
// the menu has none.
int NextSelectable(const std::vector<MenuTable::Item>& items, int from, int step) {
    // Wraps in both directions. With 3 items, from 0 and step -1: (0 - 1) % 3 is -1, plus 3 is 2,
    // so the last item is next. The second modulo brings sums of count or more back into range.
    const int count = static_cast<int>(items.size());
    int index = from;
    // At most count tries, so a menu of separators alone ends with -1 instead of looping.
    for (int tried = 0; tried < count; ++tried) {
        index = index < 0 ? (step > 0 ? 0 : count - 1) : ((index + step) % count + count) % count;
        if ((items[static_cast<std::size_t>(index)].type & MFT_SEPARATOR) == 0) {
            return index;
        }
    }
    return -1;
}

}  // namespace

PopupMenuSession& PopupMenuSession::instance() {
    static PopupMenuSession session;
    return session;
}

void PopupMenuSession::queue(sim::PopupMenuScript script) {
    std::lock_guard lock(m_mutex);
    m_scripts.push_back(std::move(script));
}

std::size_t PopupMenuSession::queued() const {
    std::lock_guard lock(m_mutex);
    return m_scripts.size();
}

sim::PopupMenuScript PopupMenuSession::take() {
    std::lock_guard lock(m_mutex);
    if (m_scripts.empty()) {
        return {};
    }
    sim::PopupMenuScript script = std::move(m_scripts.front());
    m_scripts.pop_front();
    return script;
}

bool PopupMenuSession::withdrawLast() {
    std::lock_guard lock(m_mutex);
    if (m_scripts.empty()) {
        return false;
    }
    m_scripts.pop_back();
    return true;
}

bool PopupMenuSession::open(HMENU menu) {
    std::lock_guard lock(m_mutex);
    if (m_open != nullptr) {
        return false;
    }
    m_open = menu;
    return true;
}

void PopupMenuSession::close() {
    std::lock_guard lock(m_mutex);
    m_open = nullptr;
}

HMENU PopupMenuSession::openMenu() const {
    std::lock_guard lock(m_mutex);
    return m_open;
}

bool PopupMenuSession::moveHighlight(int step) {
    // The lock is held just while the handle is read, not during the calls into MenuTable. When no
    // item can be selected, highlight gets -1.
    const HMENU menu = openMenu();
    const auto items = MenuTable::instance().items(menu);
    if (!items) {
        return false;
    }
    return MenuTable::instance().highlight(menu, NextSelectable(*items, Highlighted(*items), step));
}

void PopupMenuSession::record(const sim::ShownPopupMenu& shown) {
    std::lock_guard lock(m_mutex);
    m_shown.push_back(shown);
}

std::vector<sim::ShownPopupMenu> PopupMenuSession::shown() const {
    std::lock_guard lock(m_mutex);
    return m_shown.toVector();
}

// Counts the dropped records too, so it can exceed the size of shown().
std::size_t PopupMenuSession::shownCount() const {
    std::lock_guard lock(m_mutex);
    return m_shown.recorded();
}

std::optional<sim::ShownPopupMenu> PopupMenuSession::lastShown() const {
    std::lock_guard lock(m_mutex);
    if (m_shown.empty()) {
        return std::nullopt;
    }
    return m_shown.back();
}

std::size_t PopupMenuSession::droppedShown() const {
    std::lock_guard lock(m_mutex);
    return m_shown.dropped();
}

void PopupMenuSession::reset() {
    std::lock_guard lock(m_mutex);
    m_scripts.clear();
    m_open = nullptr;
    m_shown.clear();
}

}  // namespace win32
