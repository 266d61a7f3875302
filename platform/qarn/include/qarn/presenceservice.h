#pragma once
// The framework's presence service: own presence, options and forced-logout callbacks.

#include "qarn/unifiedservice.h"

namespace QarnUnified {

class PresenceService : public UnifiedService {
public:
    static constexpr const char* TypeName = "class QarnUnified::PresenceService";

    ~PresenceService() override;
    // Operation 51: whether this client's window shows the user's presence right now
    // (the hub window is the active window).
    virtual void setIsPresenceVisibleOnClient(bool visible) = 0;
};

}  // namespace QarnUnified
