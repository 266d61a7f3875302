#pragma once
// The process's one system monitor.

#include <memory>

#include "systemmonitor/systemmonitor.h"

namespace QarnSystemMonitor {

class SystemMonitorFactory {
public:
    SystemMonitorFactory() = delete;

    // The same monitor on every call; never null.
    static std::shared_ptr<SystemMonitor> getInstance();
};

}  // namespace QarnSystemMonitor
