#include "windowtable.h"

namespace OQ {

WindowTable& WindowTable::instance() {
    static WindowTable table;
    return table;
}

HVEXAWND WindowTable::add(HWND native, int dpi) {
    const std::lock_guard lock(m_lock);
    const auto handle = reinterpret_cast<HVEXAWND>(++m_lastHandle);
    m_windows.emplace(handle, Window{native, dpi});
    return handle;
}

std::optional<WindowTable::Window> WindowTable::find(HVEXAWND handle) const {
    const std::lock_guard lock(m_lock);
    const auto it = m_windows.find(handle);
    if (it == m_windows.end()) {
        return std::nullopt;
    }
    return it->second;
}

bool WindowTable::setDpi(HVEXAWND handle, int dpi) {
    const std::lock_guard lock(m_lock);
    const auto it = m_windows.find(handle);
    if (it == m_windows.end()) {
        return false;
    }
    it->second.dpi = dpi;
    return true;
}

void WindowTable::clear() {
    const std::lock_guard lock(m_lock);
    m_windows.clear();
}

}  // namespace OQ
