/*
 * Keeps process-wide state behind one mutex: the single object is built on first use, and the
 * other methods hold the lock for their whole body. Results go out by value, so a caller's copy
 * may be outdated by the time it is used, and a read followed by a write is two separate steps.
 */
#include "appstate.h"

namespace OQ {

AppState& AppState::instance() {
    static AppState state;
    return state;
}

int AppState::systemDpi() const {
    const std::lock_guard lock(m_lock);
    return m_systemDpi;
}

void AppState::setSystemDpi(int dpi) {
    const std::lock_guard lock(m_lock);
    m_systemDpi = dpi;
}

HVEXAWND AppState::focus() const {
    const std::lock_guard lock(m_lock);
    return m_focus;
}

void AppState::setFocus(HVEXAWND window) {
    const std::lock_guard lock(m_lock);
    m_focus = window;
}

DWORD AppState::value(UINT index) const {
    const std::lock_guard lock(m_lock);
    const auto it = m_values.find(index);
    // Reading through find, not operator[], lets an index that was never set answer 0 without
    // adding an entry.
    return it == m_values.end() ? 0 : it->second;
}

void AppState::setValue(UINT index, DWORD value) {
    const std::lock_guard lock(m_lock);
    m_values[index] = value;
}

void AppState::announce(sim::Announcement announcement) {
    const std::lock_guard lock(m_lock);
    m_announcements.push_back(std::move(announcement));
}

std::vector<sim::Announcement> AppState::announcements() const {
    const std::lock_guard lock(m_lock);
    return m_announcements.toVector();
}

std::size_t AppState::droppedAnnouncements() const {
    const std::lock_guard lock(m_lock);
    return m_announcements.dropped();
}

void AppState::clear() {
    const std::lock_guard lock(m_lock);
    m_systemDpi = sim::DefaultSystemDpi;
    m_focus = nullptr;
    m_values.clear();
    m_announcements.clear();
}

}  // namespace OQ
