/*
 * Keeps the drawings and the bitmap count that the simulation queries read back. A drawing goes in
 * through add and stays until reset, whatever happens to its icon. The map answers lookups by
 * handle, while a separate vector remembers the order of creation, which a map sorted by handle
 * would lose.
 */
#include "gdiplusicons.h"

#include <utility>

namespace win32 {

GdiplusIcons& GdiplusIcons::instance() {
    static GdiplusIcons icons;
    return icons;
}

void GdiplusIcons::add(HICON handle, sim::GdiplusIcon icon) {
    std::lock_guard lock(m_lock);
    // emplace keeps the first drawing of a repeated handle while m_order would still grow, so a
    // handle must be added once.
    m_icons.emplace(handle, std::move(icon));
    m_order.push_back(handle);
}

std::optional<sim::GdiplusIcon> GdiplusIcons::find(HICON icon) const {
    std::lock_guard lock(m_lock);
    const auto found = m_icons.find(icon);
    if (found == m_icons.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::vector<HICON> GdiplusIcons::all() const {
    std::lock_guard lock(m_lock);
    return m_order;
}

void GdiplusIcons::bitmapMade() {
    std::lock_guard lock(m_lock);
    ++m_liveBitmaps;
}

void GdiplusIcons::bitmapDeleted() {
    std::lock_guard lock(m_lock);
    --m_liveBitmaps;
}

std::size_t GdiplusIcons::liveBitmaps() const {
    std::lock_guard lock(m_lock);
    return m_liveBitmaps;
}

// Bitmaps alive stay counted: they are deleted by their owners.
void GdiplusIcons::reset() {
    std::lock_guard lock(m_lock);
    m_icons.clear();
    m_order.clear();
}

}  // namespace win32
