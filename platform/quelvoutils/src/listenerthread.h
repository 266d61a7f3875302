#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "automationtoken.h"
#include "uniquefd.h"

namespace quelvoutils {

class ListenerState;

// The running listener: the socket bound to 127.0.0.1, the stop event, the token and
// the thread that accepts one connection at a time. Destroying it stops the thread and
// joins it; the token file goes with the token.
class ListenerThread {
public:
    static constexpr const char* Address = "127.0.0.1";

    // Binds the port, makes the token and starts the thread; null (with a log line)
    // when any of it fails.
    static std::unique_ptr<ListenerThread> start(ListenerState& state, std::uint32_t port);

    ListenerThread(ListenerState& state, std::uint32_t port, UniqueFd socket, UniqueFd stopEvent,
                   AutomationToken token, std::chrono::milliseconds tokenTimeout);
    ~ListenerThread();
    ListenerThread(const ListenerThread&) = delete;
    ListenerThread& operator=(const ListenerThread&) = delete;

    std::uint32_t port() const { return m_port; }
    const std::string& tokenFile() const { return m_token.path(); }

private:
    void run();
    // Waits for a connection; an invalid descriptor when the listener stops.
    UniqueFd accept();

    ListenerState& m_state;
    std::uint32_t m_port;
    UniqueFd m_socket;
    UniqueFd m_stopEvent;
    AutomationToken m_token;
    std::chrono::milliseconds m_tokenTimeout;
    std::thread m_thread;
};

}  // namespace quelvoutils
