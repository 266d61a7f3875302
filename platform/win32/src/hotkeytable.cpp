/*
 * Keeps hot key registrations in a vector and refuses a key combination that is already held.
 * Adding, removing and listing first drop the entries of dead windows, so a destroyed window does
 * not go on blocking its combination.
 */
#include "hotkeytable.h"

#include <algorithm>

#include "desktop.h"
#include "win32/hotkey.h"

namespace win32 {
namespace {

// Leaves out the no-repeat flag, so Ctrl with it and Ctrl without it count as the same
// combination.
UINT Combination(UINT modifiers) { return modifiers & ~MOD_NOREPEAT; }

}  // namespace

HotKeyTable& HotKeyTable::instance() {
    static HotKeyTable table;
    return table;
}

// Called with the lock held; the desktop never calls back into this table.
void HotKeyTable::forgetDeadWindows() {
    std::erase_if(m_hotKeys, [](const sim::HotKey& hotKey) {
        // Entries without a window have nothing that can die, so they stay until removed or reset.
        return hotKey.window != nullptr && !Desktop::instance().isWindow(hotKey.window);
    });
}

bool HotKeyTable::add(const sim::HotKey& hotKey) {
    std::lock_guard lock(m_mutex);
    forgetDeadWindows();
    // Window and id play no part: a second window asking for the same keys is refused too.
    const bool taken = std::any_of(m_hotKeys.begin(), m_hotKeys.end(), [&](const sim::HotKey& other) {
        return other.key == hotKey.key && Combination(other.modifiers) == Combination(hotKey.modifiers);
    });
    if (taken) {
        return false;
    }
    m_hotKeys.push_back(hotKey);
    return true;
}

bool HotKeyTable::remove(HWND window, int id) {
    std::lock_guard lock(m_mutex);
    forgetDeadWindows();
    return std::erase_if(m_hotKeys, [&](const sim::HotKey& hotKey) {
               return hotKey.window == window && hotKey.id == id;
           }) != 0;
}

std::vector<sim::HotKey> HotKeyTable::live() {
    std::lock_guard lock(m_mutex);
    forgetDeadWindows();
    return m_hotKeys;
}

void HotKeyTable::reset() {
    std::lock_guard lock(m_mutex);
    m_hotKeys.clear();
}

}  // namespace win32
