#pragma once
// One telemetry event record: the key-value pairs that travel with an event.

#include <string>

namespace QarnUnified {

class TelemetryEvent {
public:
    virtual ~TelemetryEvent();
    // Adds the pair to the record; a key put again takes the new value.
    virtual void put(const std::string& key, const std::string& value) = 0;
};

}  // namespace QarnUnified
