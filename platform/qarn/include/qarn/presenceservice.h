#pragma once
// The framework's presence service: the user's own presence, the presences the user may
// choose (standard ones and custom statuses), setting the presence, deleting a custom
// status, the forced-logout callbacks, whether this client shows the presence and the
// presence capabilities that this client declares.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "qarn/forcedlogoutcallback.h"
#include "qarn/presenceoption.h"
#include "qarn/unifiedcallback.h"
#include "qarn/unifiedservice.h"

namespace QarnUnified {

class PresenceService : public UnifiedService {
public:
    static constexpr const char* TypeName = "class QarnUnified::PresenceService";

    using PresenceOptions = std::vector<std::shared_ptr<PresenceOption>>;

    ~PresenceService() override;
    // Operation 5: the user's own presence now; empty when the framework has none yet.
    virtual std::shared_ptr<PresenceOption> getOwnPresenceOption() = 0;
    // Operation 7: the presences the user may choose, the three standard ones (available,
    // away, do not disturb) first, then the custom statuses. The options stay the
    // service's: an option that the service drops is gone for those that hold it weakly.
    virtual std::shared_ptr<PresenceOptions> getPresenceOptions() = 0;
    // Operation 35: sets the user's presence (a state number and, for a custom status,
    // its UTF-8 text).
    virtual void setPresence(std::int32_t state, const std::string& text) = 0;
    // Operation 37: deletes the custom status of that state and text.
    virtual void deleteCustomStatus(std::int32_t state, const std::string& text) = 0;
    // Operations 44 and 45. The service holds what is added until it is removed and
    // calls it when the server ends the user's session; removing a callback that is not
    // held (or an empty one) changes nothing.
    virtual void addForcedLogoutCallback(std::shared_ptr<ForcedLogoutCallback> callback) = 0;
    virtual void removeForcedLogoutCallback(std::shared_ptr<ForcedLogoutCallback> callback) = 0;
    // Operation 51: whether this client's window shows the user's presence right now
    // (the hub window is the active window).
    virtual void setIsPresenceVisibleOnClient(bool visible) = 0;
    // Declares whether this client supports the presence capability of that number
    // (the numbers are the service's).
    virtual void setPresenceCapability(int capability, bool supported) = 0;
};

}  // namespace QarnUnified
