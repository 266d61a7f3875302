/*
 * Passes command texts from the listener's thread to a window without putting them in the message.
 * handOver keeps a text under a fresh number and posts only that number; take gives the text up
 * once for it. Texts that are dropped instead are overwritten first. The same lock covers the
 * counts, and waitForSessions sleeps on a condition variable until enough sessions have ended.
 */
#include "listenerstate.h"

#include <utility>

#include "quelvoutils/automationlistener.h"
#include "quelvoutils/secureerasestring.h"
#include "win32/messages.h"
#include "win32/window.h"

namespace quelvoutils {

ListenerState::~ListenerState() { forgetPending(); }

void ListenerState::setTarget(HWND window) {
    std::lock_guard lock(m_lock);
    // Pending numbers were posted to the old window, so a new target must not inherit them;
    // setting the same window again keeps them.
    if (window != m_target) {
        forgetPendingLocked();
    }
    m_target = window;
}

HWND ListenerState::target() const {
    std::lock_guard lock(m_lock);
    return m_target;
}

bool ListenerState::handOver(std::string& text) {
    std::lock_guard lock(m_lock);
    if (m_target == nullptr) {
        return false;
    }
    const LPARAM number = m_nextNumber++;
    std::string& kept = m_pending[number];
    kept = std::move(text);
    secureEraseString(text);  // a short text is copied, not moved
    // Posted under the lock, so the window finds the text however soon it looks.
    if (PostMessageW(m_target, WM_COMMAND, MAKEWPARAM(AutomationListener::CommandId, 0), number) == FALSE) {
        secureEraseString(kept);
        m_pending.erase(number);
        return false;
    }
    // The map is ordered by number, so its first entry is the oldest. With 1 to 257 pending,
    // number 1 goes and the command just posted stays.
    if (m_pending.size() > PendingCommands) {
        secureEraseString(m_pending.begin()->second);
        m_pending.erase(m_pending.begin());
    }
    // Still under the lock, so a window that handles the command at once can only set its mark
    // after this line, and the mark is not lost.
    m_processed = false;
    ++m_counts.commandsHandedOver;
    m_changed.notify_all();
    return true;
}

std::optional<std::string> ListenerState::take(LPARAM number) {
    std::lock_guard lock(m_lock);
    const auto found = m_pending.find(number);
    // Reached when the number was already taken, pushed out by newer commands or forgotten with an
    // old target.
    if (found == m_pending.end()) {
        return std::nullopt;
    }
    std::optional<std::string> text(std::move(found->second));
    secureEraseString(found->second);
    m_pending.erase(found);
    return text;
}

std::size_t ListenerState::pendingCount() const {
    std::lock_guard lock(m_lock);
    return m_pending.size();
}

void ListenerState::forgetPending() {
    std::lock_guard lock(m_lock);
    forgetPendingLocked();
}

void ListenerState::setMenuId(UINT id) {
    std::lock_guard lock(m_lock);
    m_menuId = id;
}

UINT ListenerState::takeMenuId() {
    std::lock_guard lock(m_lock);
    // Reading the id clears it, so a second call returns 0 until another is set.
    return std::exchange(m_menuId, 0);
}

void ListenerState::setProcessed(bool processed) {
    std::lock_guard lock(m_lock);
    m_processed = processed;
}

bool ListenerState::processed() const {
    std::lock_guard lock(m_lock);
    return m_processed;
}

void ListenerState::addReport(std::string text) {
    std::lock_guard lock(m_lock);
    m_reports.push_back(std::move(text));
    if (m_reports.size() > KeptReports) {
        m_reports.pop_front();
    }
}

std::vector<std::string> ListenerState::reports() const {
    std::lock_guard lock(m_lock);
    return {m_reports.begin(), m_reports.end()};
}

void ListenerState::countRefused() {
    std::lock_guard lock(m_lock);
    ++m_counts.peersRefused;
}

void ListenerState::countSessionEnded() {
    std::lock_guard lock(m_lock);
    ++m_counts.sessionsEnded;
    m_changed.notify_all();
}

ListenerState::Counts ListenerState::counts() const {
    std::lock_guard lock(m_lock);
    return m_counts;
}

bool ListenerState::waitForSessions(std::size_t ended, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(m_lock);
    // The count runs from the last reset, so sessions that ended before the call are included:
    // after two, waiting for 3 needs one more.
    return m_changed.wait_for(lock, timeout, [&] { return m_counts.sessionsEnded >= ended; });
}

void ListenerState::reset() {
    std::lock_guard lock(m_lock);
    forgetPendingLocked();
    m_target = nullptr;
    m_menuId = 0;
    m_processed = false;
    m_reports.clear();
    // m_nextNumber is left as it is: a message posted before the reset then cannot match a command
    // handed over after it.
    m_counts = Counts{};
}

// The caller must hold m_lock, which is not recursive.
void ListenerState::forgetPendingLocked() {
    for (auto& entry : m_pending) {
        secureEraseString(entry.second);
    }
    m_pending.clear();
}

}  // namespace quelvoutils
