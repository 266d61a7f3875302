#pragma once
// The framework's telephony service: connection status, devices, problem reports.

#include "qarn/unifiedservice.h"

namespace QarnUnified {

class TelephonyService : public UnifiedService {
public:
    static constexpr const char* TypeName = "class QarnUnified::TelephonyService";

    ~TelephonyService() override;
};

}  // namespace QarnUnified
