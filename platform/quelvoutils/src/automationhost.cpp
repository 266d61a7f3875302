/*
 * Tracks whether the host counts as started and on which port; starting opens no connection here.
 */
#include "quelvoutils/automationhost.h"

#include <string>

#include "automationlog.h"

namespace quelvoutils {

bool AutomationHost::StartAutomationHost(std::uint32_t port) {
    // A second start while running is refused and leaves the first port in place; a stop allows a
    // new one.
    if (port < FirstPort || port > LastPort || m_running) {
        AutomationLog::instance().write(AutomationLog::Warning,
                                        "quelvoutils::AutomationHost::StartAutomationHost",
                                        "Automation host not started on port " + std::to_string(port));
        return false;
    }
    m_running = true;
    m_port = port;
    return true;
}

void AutomationHost::StopAutomationHost() { m_running = false; }

}  // namespace quelvoutils
