#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "win32/types.h"

namespace quelvoutils {

// What the listener's thread and the UI thread share: the target window, the commands
// handed over and not yet taken, the menu id, the processed mark, the reports for the
// driver and the counts a test waits for. The lock guards all of it.
class ListenerState {
public:
    static constexpr std::size_t KeptReports = 1000;
    // Commands posted and not taken (a window that ignores them) are forgotten oldest
    // first beyond this many.
    static constexpr std::size_t PendingCommands = 256;

    struct Counts {
        std::size_t sessionsEnded = 0;
        std::size_t peersRefused = 0;
        std::size_t commandsHandedOver = 0;
    };

    ~ListenerState();

    void setTarget(HWND window);
    HWND target() const;
    // Keeps the command (moved out of `text`) and posts its number to the target window;
    // false, with nothing kept, when there is no target or the post fails.
    bool handOver(std::string& text);
    std::optional<std::string> take(LPARAM number);
    std::size_t pendingCount() const;
    // Forgets every command not taken, overwriting its text.
    void forgetPending();

    void setMenuId(UINT id);
    UINT takeMenuId();
    void setProcessed(bool processed);
    bool processed() const;
    void addReport(std::string text);
    std::vector<std::string> reports() const;

    void countRefused();
    void countSessionEnded();
    Counts counts() const;
    // Waits (without polling) until at least `ended` connections have ended; false when
    // the timeout passes first.
    bool waitForSessions(std::size_t ended, std::chrono::milliseconds timeout) const;

    // Back to the start: no target, commands, menu id, reports or counts.
    void reset();

private:
    void forgetPendingLocked();

    mutable std::mutex m_lock;
    mutable std::condition_variable m_changed;
    HWND m_target = nullptr;
    std::map<LPARAM, std::string> m_pending;  // by number, oldest first
    LPARAM m_nextNumber = 1;
    UINT m_menuId = 0;
    bool m_processed = false;
    std::deque<std::string> m_reports;
    Counts m_counts;
};

}  // namespace quelvoutils
