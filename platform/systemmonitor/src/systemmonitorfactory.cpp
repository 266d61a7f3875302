/*
 * Creates the monitor on the first call, once even when threads race for it.
 */
#include "systemmonitor/systemmonitorfactory.h"

namespace QarnSystemMonitor {

std::shared_ptr<SystemMonitor> SystemMonitorFactory::getInstance() {
    static const std::shared_ptr<SystemMonitor> monitor = std::make_shared<SystemMonitor>();
    return monitor;
}

}  // namespace QarnSystemMonitor
