#pragma once

#include <atomic>

#include "qarn/loglevelcapability.h"

namespace QarnUnified::sim {

// The logger service's answer whether the user may change the level.
class SimLogLevelCapability final : public LogLevelCapability {
public:
    bool isChangeAllowed() const override { return m_allowed; }
    void setAllowed(bool allowed) { m_allowed = allowed; }

private:
    std::atomic<bool> m_allowed{true};
};

}  // namespace QarnUnified::sim
