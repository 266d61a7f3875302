#pragma once

#include <cstddef>

#include "systemmonitor/systemmonitor.h"

namespace QarnSystemMonitor {

// The simulation's way to the process's monitor: raising events and counting observers.
class MonitorAccess {
public:
    MonitorAccess() = delete;

    static void notify(int event);
    static std::size_t observerCount();
    static void removeAllObservers();
};

}  // namespace QarnSystemMonitor
