/*
 * One journal for the whole process: menu_v2 hosts add the menus they showed and the simulation
 * controls read them. A mutex guards each access, and readers get copies, which stay valid after
 * the lock is released.
 */
#include "ownerdrawnmenurecords.h"

namespace pluginutils {

OwnerDrawnMenuRecords& OwnerDrawnMenuRecords::instance() {
    static OwnerDrawnMenuRecords records;
    return records;
}

void OwnerDrawnMenuRecords::add(sim::OwnerDrawnMenu menu) {
    std::lock_guard lock(m_mutex);
    m_shown.push_back(std::move(menu));
}

std::vector<sim::OwnerDrawnMenu> OwnerDrawnMenuRecords::shown() const {
    std::lock_guard lock(m_mutex);
    return m_shown.toVector();
}

std::size_t OwnerDrawnMenuRecords::count() const {
    std::lock_guard lock(m_mutex);
    return m_shown.recorded();
}

std::size_t OwnerDrawnMenuRecords::dropped() const {
    std::lock_guard lock(m_mutex);
    return m_shown.dropped();
}

std::optional<sim::OwnerDrawnMenu> OwnerDrawnMenuRecords::last() const {
    std::lock_guard lock(m_mutex);
    // Tested under the same lock as back(), so a reset can't empty the journal in between.
    if (m_shown.empty()) {
        return std::nullopt;
    }
    return m_shown.back();
}

void OwnerDrawnMenuRecords::reset() {
    std::lock_guard lock(m_mutex);
    m_shown.clear();
}

}  // namespace pluginutils
