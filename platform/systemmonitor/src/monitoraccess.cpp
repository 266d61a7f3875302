/*
 * Forwards each call to the process's monitor as the friend of SystemMonitor, whose delivery,
 * counting and clearing operations are private.
 */
#include "monitoraccess.h"

#include "systemmonitor/systemmonitorfactory.h"

namespace QarnSystemMonitor {

void MonitorAccess::notify(int event) { SystemMonitorFactory::getInstance()->notifyPowerEvent(event); }

std::size_t MonitorAccess::observerCount() { return SystemMonitorFactory::getInstance()->observerCount(); }

void MonitorAccess::removeAllObservers() { SystemMonitorFactory::getInstance()->removeAllObservers(); }

}  // namespace QarnSystemMonitor
