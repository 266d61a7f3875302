#pragma once
// The UI-automation host. Nothing in the client talks to it: starting it checks and
// records the port (the listener's port + 1) and opens nothing, so that the only
// network entry of automation stays the listener with its token.

#include <cstdint>

namespace quelvoutils {

class AutomationSimAccess;

class AutomationHost {
public:
    static constexpr std::uint32_t FirstPort = 2;
    static constexpr std::uint32_t LastPort = 65535;

    // False for a port outside FirstPort-LastPort or a host already running.
    bool StartAutomationHost(std::uint32_t port);
    void StopAutomationHost();

private:
    friend class AutomationSimAccess;

    bool m_running = false;
    std::uint32_t m_port = 0;
};

}  // namespace quelvoutils
