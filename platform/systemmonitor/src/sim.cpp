/*
 * Passes the controls on to MonitorAccess; the threaded raise joins its thread, so an observer
 * that waits for the caller would block both.
 */
#include "systemmonitor/sim.h"

#include <thread>

#include "monitoraccess.h"

namespace QarnSystemMonitor::sim {

void raisePowerEvent(int event) {
    std::thread monitorThread([event] { MonitorAccess::notify(event); });
    monitorThread.join();
}

void raisePowerEventHere(int event) { MonitorAccess::notify(event); }

std::size_t powerEventObserverCount() { return MonitorAccess::observerCount(); }

void reset() { MonitorAccess::removeAllObservers(); }

}  // namespace QarnSystemMonitor::sim
