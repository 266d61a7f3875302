/*
 * Keeps two maps in step under one lock: key to handle for add and find, handle back to key for
 * describe.
 */
#include "icontable.h"

namespace pluginresources {

IconTable& IconTable::instance() {
    static IconTable table;
    return table;
}

HICON IconTable::add(HINSTANCE module, UINT resourceId, IconsUtils::IconSize size) {
    std::lock_guard lock(m_lock);
    HICON& icon = m_icons[Key{module, resourceId, size}];
    // operator[] inserts a null handle for a new key, so null marks a first declaration; a repeat
    // skips this block and uses up no handle.
    if (icon == nullptr) {
        icon = reinterpret_cast<HICON>(m_nextHandle);
        m_nextHandle += 4;
        m_infos[icon] = sim::IconInfo{module, resourceId, size};
    }
    return icon;
}

HICON IconTable::find(HINSTANCE module, UINT resourceId, IconsUtils::IconSize size) const {
    std::lock_guard lock(m_lock);
    const auto found = m_icons.find(Key{module, resourceId, size});
    return found == m_icons.end() ? nullptr : found->second;
}

std::optional<sim::IconInfo> IconTable::describe(HICON icon) const {
    std::lock_guard lock(m_lock);
    const auto found = m_infos.find(icon);
    if (found == m_infos.end()) {
        return std::nullopt;
    }
    return found->second;
}

void IconTable::reset() {
    std::lock_guard lock(m_lock);
    // m_nextHandle keeps its value: after two icons (0x7100000, 0x7100004) the next is 0x7100008
    // even across a reset, so an old handle can't name a new icon.
    m_icons.clear();
    m_infos.clear();
}

}  // namespace pluginresources
