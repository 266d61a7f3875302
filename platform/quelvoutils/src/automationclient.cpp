/*
 * Keeps records only between a successful start and a stop, with one lock guarding the running
 * flag, the port and the records.
 */
#include "quelvoutils/automationclient.h"

#include "automationlog.h"

namespace quelvoutils {

bool AutomationClient::StartAutomationClient(std::uint32_t port) {
    std::lock_guard lock(m_lock);
    if (port < FirstPort || port > LastPort || m_running) {
        AutomationLog::instance().write(AutomationLog::Warning,
                                        "quelvoutils::AutomationClient::StartAutomationClient",
                                        "Automation client not started on port " + std::to_string(port));
        return false;
    }
    m_running = true;
    m_port = port;
    m_records.clear();
    return true;
}

void AutomationClient::StopAutomationClient() {
    std::lock_guard lock(m_lock);
    // The records survive a stop; the next successful start clears them.
    m_running = false;
}

void AutomationClient::Enqueue(const std::wstring& record) {
    std::lock_guard lock(m_lock);
    if (!m_running) {
        return;
    }
    m_records.push_back(record);
    // Once KeptRecords is exceeded the oldest record goes, so the newest ones remain.
    if (m_records.size() > KeptRecords) {
        m_records.pop_front();
    }
}

}  // namespace quelvoutils
