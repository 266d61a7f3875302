/*
 * Holds icon handles in one process-wide map keyed by window and icon kind, locking the mutex for
 * each access.
 */
#include "windowicons.h"

namespace win32 {

WindowIcons& WindowIcons::instance() {
    static WindowIcons icons;
    return icons;
}

HICON WindowIcons::set(HWND window, WPARAM which, HICON icon) {
    std::lock_guard lock(m_mutex);
    // A new key starts with a null icon, so the first set returns null.
    HICON& kept = m_icons[{window, which}];
    return std::exchange(kept, icon);
}

HICON WindowIcons::get(HWND window, WPARAM which) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_icons.find({window, which});
    return found == m_icons.end() ? nullptr : found->second;
}

void WindowIcons::reset() {
    std::lock_guard lock(m_mutex);
    m_icons.clear();
}

}  // namespace win32
