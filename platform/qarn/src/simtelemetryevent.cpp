/*
 * Stores an event's pairs; putting a key again replaces its value.
 */
#include "simtelemetryevent.h"

namespace QarnUnified::sim {

void SimTelemetryEvent::put(const std::string& key, const std::string& value) { m_values[key] = value; }

}  // namespace QarnUnified::sim
