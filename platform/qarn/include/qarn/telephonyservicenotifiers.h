#pragma once
// The change notifiers of the telephony service.

#include <memory>

#include "qarn/changenotifier.h"

namespace QarnUnified {

class TelephonyServiceNotifiers {
public:
    virtual ~TelephonyServiceNotifiers();
    // Operation 15: notifies when the connection status changes.
    virtual std::shared_ptr<ChangeNotifier> getConnectionStatusNotifier() = 0;
    // Operation 19: notifies when the device changes.
    virtual std::shared_ptr<ChangeNotifier> getDeviceNotifier() = 0;
    // Operation 53: notifies when the video background cannot be kept up (for example
    // a blur that the processor is too busy to render).
    virtual std::shared_ptr<ChangeNotifier> getVideoBackgroundErrorNotifier() = 0;
};

}  // namespace QarnUnified
