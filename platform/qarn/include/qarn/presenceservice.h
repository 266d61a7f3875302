#pragma once
// The framework's presence service: own presence, options and forced-logout callbacks.

#include <memory>

#include "qarn/unifiedcallback.h"
#include "qarn/unifiedservice.h"

namespace QarnUnified {

class PresenceService : public UnifiedService {
public:
    static constexpr const char* TypeName = "class QarnUnified::PresenceService";

    ~PresenceService() override;
    // Operations 44 and 45. The service holds what is added until it is removed and
    // calls it when the server ends the user's session.
    virtual void addForcedLogoutCallback(std::shared_ptr<ForcedLogoutCallback> callback) = 0;
    virtual void removeForcedLogoutCallback(std::shared_ptr<ForcedLogoutCallback> callback) = 0;
    // Operation 51: whether this client's window shows the user's presence right now
    // (the hub window is the active window).
    virtual void setIsPresenceVisibleOnClient(bool visible) = 0;
};

}  // namespace QarnUnified
