/*
 * Hands out empty event records and keeps each sent event's name and values in order of sending.
 */
#include "qarn/simtelemetryservice.h"

#include "simtelemetryevent.h"

namespace QarnUnified::sim {

SimTelemetryService::SimTelemetryService() = default;
SimTelemetryService::~SimTelemetryService() = default;

void SimTelemetryService::send(const std::string& eventName, const std::shared_ptr<TelemetryEvent>& event) {
    SentEvent sent{eventName, {}};
    // A null event or one of another class fails the cast, and is kept by name alone.
    if (const auto own = std::dynamic_pointer_cast<SimTelemetryEvent>(event)) {
        sent.values = own->values();
    }
    m_sent.push_back(std::move(sent));
}

std::shared_ptr<TelemetryEvent> SimTelemetryService::newEvent() {
    return std::make_shared<SimTelemetryEvent>();
}

}  // namespace QarnUnified::sim
