#pragma once

#include <map>
#include <string>

#include "qarn/telemetryevent.h"

namespace QarnUnified::sim {

// An event record of the simulated telemetry service: its pairs in key order.
class SimTelemetryEvent final : public TelemetryEvent {
public:
    void put(const std::string& key, const std::string& value) override;

    const std::map<std::string, std::string>& values() const { return m_values; }

private:
    std::map<std::string, std::string> m_values;
};

}  // namespace QarnUnified::sim
