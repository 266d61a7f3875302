#pragma once
// The simulated presence service: records what the plug-in tells it and holds the
// forced-logout callbacks it registers. Used by tests and the simulated client, never by
// the plug-in.

#include <memory>
#include <string>
#include <vector>

#include "qarn/presenceservice.h"

namespace QarnUnified::sim {

class SimPresenceService final : public PresenceService {
public:
    SimPresenceService();
    ~SimPresenceService() override;

    void setIsPresenceVisibleOnClient(bool visible) override;
    void addForcedLogoutCallback(std::shared_ptr<ForcedLogoutCallback> callback) override;
    void removeForcedLogoutCallback(std::shared_ptr<ForcedLogoutCallback> callback) override;

    // The plug-in's calls, e.g. "setIsPresenceVisibleOnClient(true)" or
    // "addForcedLogoutCallback(ForcedLogoutCallback)", in order.
    const std::vector<std::string>& calls() const { return m_calls; }
    // The forced-logout callbacks held now, in registration order.
    const std::vector<std::shared_ptr<ForcedLogoutCallback>>& forcedLogoutCallbacks() const {
        return m_forcedLogoutCallbacks;
    }

private:
    std::vector<std::string> m_calls;
    std::vector<std::shared_ptr<ForcedLogoutCallback>> m_forcedLogoutCallbacks;
};

}  // namespace QarnUnified::sim
