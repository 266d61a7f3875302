#pragma once
// Simulation controls of the system monitor: raise a power event, count the observers.
// Used by tests and by the simulated client, never by the plug-in.

#include <cstddef>

namespace QarnSystemMonitor::sim {

// Raises the event on a thread of the monitor, as the machine's events arrive, and
// returns once every observer has handled it: the observers run on that thread, never
// on the caller's.
void raisePowerEvent(int event);

// Raises the event on the calling thread.
void raisePowerEventHere(int event);

// The live observers of the process's monitor.
std::size_t powerEventObserverCount();

// Forgets every observer.
void reset();

}  // namespace QarnSystemMonitor::sim
