#pragma once
// The change notifiers of the telephony service.

#include <memory>

#include "qarn/changenotifier.h"

namespace QarnUnified {

class TelephonyServiceNotifiers {
public:
    virtual ~TelephonyServiceNotifiers();
    // Operation 53: notifies when the video background cannot be kept up (for example
    // a blur that the processor is too busy to render).
    virtual std::shared_ptr<ChangeNotifier> getVideoBackgroundErrorNotifier() = 0;
};

}  // namespace QarnUnified
