#pragma once
// The simulated telemetry service: keeps every event sent, in order, with the pairs its
// record held when it was sent. Used by tests and the simulated client, never by the
// plug-in.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qarn/telemetryservice.h"
#include "simjournal/boundedjournal.h"

namespace QarnUnified::sim {

class SimTelemetryService final : public TelemetryService {
public:
    struct SentEvent {
        std::string name;
        std::map<std::string, std::string> values;

        bool operator==(const SentEvent&) const = default;
    };

    SimTelemetryService();
    ~SimTelemetryService() override;

    // A record that is not one of this service's own (or none) is sent without pairs.
    void send(const std::string& eventName, const std::shared_ptr<TelemetryEvent>& event) override;
    std::shared_ptr<TelemetryEvent> newEvent() override;

    // The last 10,000 events sent, and how many went to keep those.
    const simjournal::BoundedJournal<SentEvent>& sent() const { return m_sent; }

private:
    simjournal::BoundedJournal<SentEvent> m_sent;
};

}  // namespace QarnUnified::sim
