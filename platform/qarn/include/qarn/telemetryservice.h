#pragma once
// The framework's telemetry service: event records and their sending.

#include "qarn/unifiedservice.h"

namespace QarnUnified {

class TelemetryService : public UnifiedService {
public:
    static constexpr const char* TypeName = "class QarnUnified::TelemetryService";

    ~TelemetryService() override;
};

}  // namespace QarnUnified
