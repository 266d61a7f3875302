/*
 * Keeps, under one mutex, the windows registered by name and the placements saved by name.
 * Placements come in through save or preload and go out as copies, so a caller never holds a
 * reference into the maps. Calls through the window-manager interface, and saves, are journalled
 * before the mutex is taken, even when they are then refused.
 */
#include "windowstore.h"

#include "journal.h"
#include "journaltext.h"
#include "zizurwindowinfo.h"

namespace pluginutils {

const std::shared_ptr<WindowStore>& WindowStore::instance() {
    // Built once, on the first call, even when several threads arrive together.
    static const std::shared_ptr<WindowStore> store = std::make_shared<WindowStore>();
    return store;
}

bool WindowStore::registerWindow(const std::wstring& name, HWND window) {
    Journal::instance().record("Zizur.registerWindow(" + QuotedText(name) + ", " + HandleText(window) + ")");
    if (name.empty() || window == nullptr) {
        return false;
    }
    std::lock_guard lock(m_mutex);
    // A name registered again takes the new window and drops the old handle.
    m_windows[name] = window;
    return true;
}

bool WindowStore::unregisterWindow(const std::wstring& name) {
    Journal::instance().record("Zizur.unregisterWindow(" + QuotedText(name) + ")");
    std::lock_guard lock(m_mutex);
    return m_windows.erase(name) != 0;
}

bool WindowStore::loadWindowInfo(const std::wstring& name) {
    Journal::instance().record("Zizur.loadWindowInfo(" + QuotedText(name) + ")");
    // Loads nothing: it answers whether a placement is saved, as hasSavedWindowInfo does.
    return isSaved(name);
}

bool WindowStore::hasSavedWindowInfo(const std::wstring& name) {
    Journal::instance().record("Zizur.hasSavedWindowInfo(" + QuotedText(name) + ")");
    return isSaved(name);
}

std::shared_ptr<IZizurWindowInfo> WindowStore::getWindowInfo(const std::wstring& name,
                                                             const std::wstring& secondName,
                                                             int orientation) {
    Journal::instance().record("Zizur.getWindowInfo(" + QuotedText(name) + ", " + QuotedText(secondName) +
                               ", " + std::to_string(orientation) + ")");
    // Looked up by the first name alone; the second name and the orientation are only journalled.
    // The lookup takes the mutex itself, so it must not be held here.
    const auto placement = saved(name);
    if (!placement) {
        return nullptr;
    }
    return std::make_shared<ZizurWindowInfo>(placement->rect, placement->state);
}

bool WindowStore::save(const std::wstring& name, const RECT& rect, IZizurWindowInfo::WindowState state) {
    Journal::instance().record("ZizurHelpers.saveWindowInfo(" + QuotedText(name) + ", " + RectText(rect) +
                               ", " + std::to_string(state) + ")");
    if (name.empty()) {
        return false;
    }
    std::lock_guard lock(m_mutex);
    m_placements[name] = sim::WindowPlacement{rect, state};
    // Starts from zero for a new name. preload leaves the count alone, so planted placements do
    // not look like saves.
    ++m_saveCounts[name];
    return true;
}

void WindowStore::preload(const std::wstring& name, const RECT& rect, IZizurWindowInfo::WindowState state) {
    std::lock_guard lock(m_mutex);
    m_placements[name] = sim::WindowPlacement{rect, state};
}

std::optional<sim::WindowPlacement> WindowStore::saved(const std::wstring& name) const {
    std::lock_guard lock(m_mutex);
    const auto it = m_placements.find(name);
    if (it == m_placements.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::size_t WindowStore::saveCount(const std::wstring& name) const {
    std::lock_guard lock(m_mutex);
    const auto it = m_saveCounts.find(name);
    return it == m_saveCounts.end() ? 0 : it->second;
}

std::map<std::wstring, HWND> WindowStore::registered() const {
    std::lock_guard lock(m_mutex);
    return m_windows;
}

void WindowStore::reset() {
    // One lock over all three maps, so no other thread sees them half cleared.
    std::lock_guard lock(m_mutex);
    m_windows.clear();
    m_placements.clear();
    m_saveCounts.clear();
}

bool WindowStore::isSaved(const std::wstring& name) const {
    std::lock_guard lock(m_mutex);
    return m_placements.count(name) != 0;
}

}  // namespace pluginutils
