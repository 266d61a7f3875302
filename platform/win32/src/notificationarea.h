#pragma once

#include <mutex>
#include <vector>

#include "win32/shell.h"
#include "win32/sim.h"

namespace win32 {

// The shell's notification area: the icons it holds, and whether it runs.
class NotificationArea {
public:
    static NotificationArea& instance();

    // Applies one Shell_NotifyIconW call; false when the shell refuses it.
    bool apply(DWORD message, const NOTIFYICONDATAW& data);
    std::vector<sim::NotificationIcon> icons() const;
    void stop();
    // Runs again, holding no icon.
    void restart();
    void reset();

private:
    NotificationArea() = default;

    mutable std::mutex m_mutex;
    bool m_running = true;
    std::vector<sim::NotificationIcon> m_icons;
};

}  // namespace win32
