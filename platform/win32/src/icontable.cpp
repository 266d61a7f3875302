/*
 * Stores declared icon groups, live icons and the bitmaps handed out with icon details. Groups are
 * keyed by module and resource id and outlive the icons loaded from them. Icons and bitmaps have
 * counters of their own, and destroying an entry removes its record without giving the number
 * back. Queries return copies, which later changes do not touch.
 */
#include "icontable.h"

#include <algorithm>

namespace win32 {
namespace {

constexpr std::uintptr_t kHandleStep = 4;

}  // namespace

IconTable& IconTable::instance() {
    static IconTable table;
    return table;
}

void IconTable::declare(HMODULE module, UINT resourceId, std::vector<int> sizes) {
    std::lock_guard lock(m_mutex);
    // A second declaration for the same module and id replaces the first; icons already made keep
    // their size.
    m_declared[{module, resourceId}] = std::move(sizes);
}

std::optional<std::vector<int>> IconTable::declared(HMODULE module, UINT resourceId) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_declared.find({module, resourceId});
    if (found == m_declared.end()) {
        // Nothing here means never declared, which callers can tell apart from a group declared
        // with an empty list.
        return std::nullopt;
    }
    return found->second;
}

HICON IconTable::add(HMODULE module, UINT resourceId, int width, int height) {
    std::lock_guard lock(m_mutex);
    // The handle is taken before the step, so the first icon is 0x5200000 and the next 0x5200004.
    const auto icon = reinterpret_cast<HICON>(m_nextIcon);
    m_nextIcon += kHandleStep;
    m_icons.push_back(sim::IconSnapshot{icon, module, resourceId, width, height});
    return icon;
}

std::optional<sim::IconSnapshot> IconTable::find(HICON icon) const {
    std::lock_guard lock(m_mutex);
    const auto found = std::find_if(m_icons.begin(), m_icons.end(),
                                    [icon](const sim::IconSnapshot& live) { return live.handle == icon; });
    if (found == m_icons.end()) {
        return std::nullopt;
    }
    return *found;
}

bool IconTable::destroy(HICON icon) {
    std::lock_guard lock(m_mutex);
    // False for an unknown or already destroyed handle, so a second destroy of the same icon
    // fails.
    return std::erase_if(m_icons, [icon](const sim::IconSnapshot& live) { return live.handle == icon; }) != 0;
}

std::vector<sim::IconSnapshot> IconTable::live() const {
    std::lock_guard lock(m_mutex);
    return m_icons;
}

HBITMAP IconTable::addBitmap() {
    std::lock_guard lock(m_mutex);
    const auto bitmap = reinterpret_cast<HBITMAP>(m_nextBitmap);
    m_nextBitmap += kHandleStep;
    m_bitmaps.insert(bitmap);
    return bitmap;
}

bool IconTable::deleteBitmap(HBITMAP bitmap) {
    std::lock_guard lock(m_mutex);
    return m_bitmaps.erase(bitmap) != 0;
}

std::size_t IconTable::bitmapCount() const {
    std::lock_guard lock(m_mutex);
    return m_bitmaps.size();
}

// Declared groups go too, but both handle counters run on, so old handles stay unknown after a
// reset.
void IconTable::reset() {
    std::lock_guard lock(m_mutex);
    m_declared.clear();
    m_icons.clear();
    m_bitmaps.clear();
}

}  // namespace win32
