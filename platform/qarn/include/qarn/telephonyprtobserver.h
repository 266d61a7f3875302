#pragma once
// Told by the telephony service when an administrator asks the client remotely to
// collect and upload a problem report, on the framework's thread, which may be any
// thread. Registered with TelephonyService::RegisterTelephonyPRTObserver.

#include <string>

#include "qarn/unifiedcallback.h"

namespace QarnUnified {

class TelephonyPRTObserver : public UnifiedCallback {
public:
    ~TelephonyPRTObserver() override;
    std::string getName() const override;
    // A problem report is asked for; does nothing unless overridden.
    virtual void onPRTStart();
};

}  // namespace QarnUnified
