#pragma once
// The framework's telephony service: connection status, devices, problem reports.

#include <memory>

#include "qarn/telephonyservicenotifiers.h"
#include "qarn/unifiedservice.h"

namespace QarnUnified {

class TelephonyService : public UnifiedService {
public:
    static constexpr const char* TypeName = "class QarnUnified::TelephonyService";

    ~TelephonyService() override;
    virtual std::shared_ptr<TelephonyServiceNotifiers> getNotifiers() = 0;  // operation 2
};

}  // namespace QarnUnified
