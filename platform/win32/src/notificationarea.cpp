/*
 * Keeps the list of tray icons that Shell_NotifyIconW calls add, modify and delete, keyed by
 * window and id together. One mutex guards the list and the running flag. While stopped, calls are
 * refused but the icons held stay readable; a restart empties the list, so owners have to add
 * their icons again.
 */
#include "notificationarea.h"

#include <algorithm>

namespace win32 {
namespace {

constexpr DWORD kRecordSize = 956;

// Copies just the fields whose flag is set, so a modify call leaves the others as they were.
void Fill(sim::NotificationIcon& icon, const NOTIFYICONDATAW& data) {
    if ((data.uFlags & NIF_MESSAGE) != 0) {
        icon.callbackMessage = data.uCallbackMessage;
    }
    if ((data.uFlags & NIF_ICON) != 0) {
        icon.icon = data.hIcon;
    }
    if ((data.uFlags & NIF_TIP) != 0) {
        // The search ends one short of the array, so a tip without a terminator loses its last
        // character instead of running past the buffer.
        const auto end = std::find(std::begin(data.szTip), std::end(data.szTip) - 1, L'\0');
        icon.tip.assign(std::begin(data.szTip), end);
    }
}

}  // namespace

NotificationArea& NotificationArea::instance() {
    static NotificationArea area;
    return area;
}

bool NotificationArea::apply(DWORD message, const NOTIFYICONDATAW& data) {
    std::lock_guard lock(m_mutex);
    if (!m_running || data.cbSize != kRecordSize) {
        return false;
    }
    // Found under the lock and used under the same lock, as a change to the vector would
    // invalidate the iterator.
    const auto held = std::find_if(m_icons.begin(), m_icons.end(), [&](const sim::NotificationIcon& icon) {
        return icon.window == data.hWnd && icon.id == data.uID;
    });
    switch (message) {
        case NIM_ADD: {
            if (held != m_icons.end()) {
                return false;
            }
            sim::NotificationIcon icon{data.hWnd, data.uID, 0, nullptr, {}};
            Fill(icon, data);
            m_icons.push_back(std::move(icon));
            return true;
        }
        case NIM_MODIFY:
            if (held == m_icons.end()) {
                return false;
            }
            Fill(*held, data);
            return true;
        case NIM_DELETE:
            if (held == m_icons.end()) {
                return false;
            }
            m_icons.erase(held);
            return true;
        default:
            return false;
    }
}

std::vector<sim::NotificationIcon> NotificationArea::icons() const {
    std::lock_guard lock(m_mutex);
    return m_icons;
}

void NotificationArea::stop() {
    std::lock_guard lock(m_mutex);
    m_running = false;
}

void NotificationArea::restart() {
    std::lock_guard lock(m_mutex);
    m_running = true;
    m_icons.clear();
}

void NotificationArea::reset() { restart(); }

}  // namespace win32
