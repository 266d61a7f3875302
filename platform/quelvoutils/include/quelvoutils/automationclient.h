#pragma once
// The UI-automation client: the records of the user's UI actions, which the client's
// windows queue while automation is on. It keeps the last 1000 records in the process
// for a test driver to read (a simulation control); it sends nothing over the network.

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>

namespace quelvoutils {

class AutomationSimAccess;

class AutomationClient {
public:
    static constexpr std::uint32_t FirstPort = 2;
    static constexpr std::uint32_t LastPort = 65535;
    static constexpr std::size_t KeptRecords = 1000;

    // Starts taking records; the port (the listener's port + 1) is checked and recorded.
    // False for a port outside FirstPort-LastPort or a client already running.
    bool StartAutomationClient(std::uint32_t port);
    void StopAutomationClient();

    // Queues one record while the client runs; any thread may call.
    void Enqueue(const std::wstring& record);

private:
    friend class AutomationSimAccess;

    mutable std::mutex m_lock;
    bool m_running = false;
    std::uint32_t m_port = 0;
    std::deque<std::wstring> m_records;
};

}  // namespace quelvoutils
