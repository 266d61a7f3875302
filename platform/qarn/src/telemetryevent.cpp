// Out-of-line destructor of the telemetry event record, so that the class has one type
// identity shared by every module of the process.

#include "qarn/telemetryevent.h"

namespace QarnUnified {

TelemetryEvent::~TelemetryEvent() = default;

}  // namespace QarnUnified
