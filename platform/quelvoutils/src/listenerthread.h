#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "automationtoken.h"
#include "peersession.h"
#include "uniquefd.h"

namespace quelvoutils {

class ListenerState;

// The running listener: the socket bound to 127.0.0.1, the stop event, the token and
// the thread that serves the connections side by side, each peer against its own
// deadline for the token, so that one that sends nothing holds nobody else up.
// Destroying it stops the thread and joins it; the token file goes with the token.
class ListenerThread {
public:
    using Clock = PeerSession::Clock;

    static constexpr const char* Address = "127.0.0.1";
    // Connections served at once. When that many are open, a new one takes the place of
    // the oldest that has not sent the token yet; when all of them have, new ones wait
    // until one ends.
    static constexpr std::size_t MaxPeers = 64;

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
    struct Peer {
        UniqueFd socket;
        std::unique_ptr<PeerSession> session;  // null once the connection is to close
    };

    void run();
    bool accepting(Clock::time_point now) const;
    int pollTimeout(Clock::time_point now) const;
    void accept(Clock::time_point now);
    void makeRoom();
    // Reads what the peer sent; false when its connection is to close.
    static bool receive(Peer& peer);
    void dropExpired(Clock::time_point now);

    ListenerState& m_state;
    std::uint32_t m_port;
    UniqueFd m_socket;
    UniqueFd m_stopEvent;
    AutomationToken m_token;
    std::chrono::milliseconds m_tokenTimeout;
    std::vector<Peer> m_peers;  // in the order they connected
    // After the system refused a connection for want of resources, none is taken until
    // then, so that the thread does not spin.
    std::optional<Clock::time_point> m_acceptPausedUntil;
    std::thread m_thread;
};

}  // namespace quelvoutils
