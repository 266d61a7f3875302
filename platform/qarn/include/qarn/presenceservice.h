#pragma once
// The framework's presence service: own presence, options and forced-logout callbacks.

#include "qarn/unifiedservice.h"

namespace QarnUnified {

class PresenceService : public UnifiedService {
public:
    static constexpr const char* TypeName = "class QarnUnified::PresenceService";

    ~PresenceService() override;
};

}  // namespace QarnUnified
