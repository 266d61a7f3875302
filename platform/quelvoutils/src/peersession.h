#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "linereader.h"

namespace quelvoutils {

class AutomationToken;
class ListenerState;

// What one connection to the listener has sent, and what it may still do: its first line
// must be the token, before its deadline; every later line is one command, handed to the
// target window. The session only sees bytes: the listener's thread reads the socket and
// closes it when the session ends. Its end is counted when it goes.
class PeerSession {
public:
    using Clock = std::chrono::steady_clock;

    // The longest command line taken; a longer one ends the connection.
    static constexpr std::size_t MaxLineLength = 65536;

    PeerSession(ListenerState& state, const AutomationToken& token, Clock::time_point deadline);
    ~PeerSession();
    PeerSession(const PeerSession&) = delete;
    PeerSession& operator=(const PeerSession&) = delete;

    bool admitted() const { return m_admitted; }
    // Until when the token may come.
    Clock::time_point deadline() const { return m_deadline; }

    // Handles what the peer sent; false when the connection is to end.
    bool take(std::string_view bytes);
    // The peer ended its side: its last line is handled, and the connection ends.
    void ended();
    // The peer is dropped before it sent the token, for `reason` (logged, counted).
    void refuse(const std::string& reason);

private:
    bool drain();
    bool admit();

    ListenerState& m_state;
    const AutomationToken& m_token;
    Clock::time_point m_deadline;
    LineReader m_reader;
    std::string m_line;
    bool m_admitted = false;
    bool m_refused = false;
};

}  // namespace quelvoutils
