#pragma once
// The change notifiers of the telephony service.

#include <memory>

#include "qarn/changenotifier.h"

namespace QarnUnified {

class TelephonyServiceNotifiers {
public:
    virtual ~TelephonyServiceNotifiers();
    // Operation 15: notifies each report of the service's connection status (also a
    // report of the status it had already); the service's operation 25 tells the status.
    virtual std::shared_ptr<ChangeNotifier> getConnectionStatusNotifier() = 0;
    // Operation 19: notifies when the telephony device comes or goes (operation 117 of
    // the service tells which device there is now).
    virtual std::shared_ptr<ChangeNotifier> getDeviceChangeNotifier() = 0;
    // Operation 53: notifies when the video background cannot be kept up (for example
    // a blur that the processor is too busy to render).
    virtual std::shared_ptr<ChangeNotifier> getVideoBackgroundErrorNotifier() = 0;
};

}  // namespace QarnUnified
