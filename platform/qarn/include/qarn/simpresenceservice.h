#pragma once
// The simulated presence service: records what the plug-in tells it. Used by tests and
// the simulated client, never by the plug-in.

#include <string>
#include <vector>

#include "qarn/presenceservice.h"

namespace QarnUnified::sim {

class SimPresenceService final : public PresenceService {
public:
    SimPresenceService();
    ~SimPresenceService() override;

    void setIsPresenceVisibleOnClient(bool visible) override;

    // The plug-in's calls, e.g. "setIsPresenceVisibleOnClient(true)", in order.
    const std::vector<std::string>& calls() const { return m_calls; }

private:
    std::vector<std::string> m_calls;
};

}  // namespace QarnUnified::sim
