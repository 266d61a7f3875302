#pragma once
// The framework's system service: product and account, sign-in life cycle, sign-out and
// the registrars of the system's callbacks.

#include "qarn/unifiedservice.h"

namespace QarnUnified {

class SystemService : public UnifiedService {
public:
    static constexpr const char* TypeName = "class QarnUnified::SystemService";

    ~SystemService() override;
};

}  // namespace QarnUnified
