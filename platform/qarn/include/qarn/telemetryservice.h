#pragma once
// The framework's telemetry service: event records and their sending.

#include <memory>
#include <string>

#include "qarn/telemetryevent.h"
#include "qarn/unifiedservice.h"

namespace QarnUnified {

class TelemetryService : public UnifiedService {
public:
    static constexpr const char* TypeName = "class QarnUnified::TelemetryService";

    ~TelemetryService() override;
    // Sends the record, as it is now, under the event name.
    virtual void send(const std::string& eventName, const std::shared_ptr<TelemetryEvent>& event) = 0;
    // A new, empty event record.
    virtual std::shared_ptr<TelemetryEvent> newEvent() = 0;
};

}  // namespace QarnUnified
