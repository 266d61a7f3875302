#pragma once

#include <chrono>
#include <string>

#include "uniquefd.h"

namespace quelvoutils {

class AutomationToken;
class LineReader;
class ListenerState;

// One connection to the listener: its first line must be the token, within the token
// timeout; every later line is one command, handed to the target window.
class PeerSession {
public:
    // The longest command line taken; a longer one ends the connection.
    static constexpr std::size_t MaxLineLength = 65536;

    PeerSession(UniqueFd peer, int stopEvent, ListenerState& state, const AutomationToken& token,
                std::chrono::milliseconds tokenTimeout);

    // Serves the connection until it ends; false when the listener was stopped meanwhile.
    bool run();

private:
    bool admit(LineReader& reader, std::string& line);
    void handle(std::string& line);

    UniqueFd m_peer;
    int m_stopEvent;
    ListenerState& m_state;
    const AutomationToken& m_token;
    std::chrono::milliseconds m_tokenTimeout;
};

}  // namespace quelvoutils
