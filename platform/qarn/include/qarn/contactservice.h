#pragma once
// The framework's contact service, handed on to the sign-in life cycle.

#include "qarn/unifiedservice.h"

namespace QarnUnified {

class ContactService : public UnifiedService {
public:
    static constexpr const char* TypeName = "class QarnUnified::ContactService";

    ~ContactService() override;
};

}  // namespace QarnUnified
