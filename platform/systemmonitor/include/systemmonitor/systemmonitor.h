#pragma once
// The system monitor: tells its observers of the machine's power events. Observers are
// held weakly: an observer that is gone is skipped and dropped, and the monitor never
// keeps one alive. Any thread may add and remove observers; events are delivered on
// the monitor's thread, outside its lock, so an observer may add or remove observers
// (itself too) while it handles one.

#include <memory>
#include <mutex>
#include <vector>

#include "systemmonitor/powereventobserver.h"

namespace QarnSystemMonitor {

class MonitorAccess;

class SystemMonitor {
public:
    // Adding an observer held already changes nothing.
    void addPowerEventObserver(const std::weak_ptr<PowerEventObserver>& observer);
    void removePowerEventObserver(const std::weak_ptr<PowerEventObserver>& observer);

private:
    friend class MonitorAccess;

    // Delivers one event to every live observer, in the order they were added, on the
    // calling thread (the monitor's thread, or a simulation control's).
    void notifyPowerEvent(int event);
    // Observers added and still alive.
    std::size_t observerCount() const;
    void removeAllObservers();

    mutable std::mutex m_lock;
    std::vector<std::weak_ptr<PowerEventObserver>> m_observers;
};

}  // namespace QarnSystemMonitor
