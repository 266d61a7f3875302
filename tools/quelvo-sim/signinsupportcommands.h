#pragma once
// The simulated client's commands around the sign-in screens: the host's open message
// boxes and the user's answer to the one on top, the network's state for the
// connectivity test, and addresses answered by a loopback server that the client starts
// on first use.

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "host/sim.h"

namespace qarn::netutils::sim {
class LoopbackServer;
}

// One line a box, oldest first:
//   box 3 "Reset Quelvo" "Are you sure you want to reset Quelvo?" "If you reset ..." [8] Reset [2] Close
std::vector<std::string> MessageBoxLines(const std::vector<host::sim::MessageBox>& boxes);

class SignInSupportCommands {
public:
    explicit SignInSupportCommands(host::sim::SimHost& host);
    ~SignInSupportCommands();
    SignInSupportCommands(const SignInSupportCommands&) = delete;
    SignInSupportCommands& operator=(const SignInSupportCommands&) = delete;

    // Each writes its answer to `out` and returns what is wrong with its arguments, or the
    // empty text when it was done.
    // `boxes`: the open boxes, or "no open message boxes".
    std::string boxes(std::ostream& out) const;
    // `answer CODE`: the user answers the box on top with one of its buttons.
    std::string answer(const std::string& code, std::ostream& out);
    // `network up|down`.
    std::string network(const std::string& setting, std::ostream& out);
    // `serve URL STATUS BODYFILE|- [LOCATION]`: requests for URL, with any query, are
    // answered with STATUS and the file's bytes (at most MaxBodyFileBytes; "-" for no
    // body) from the loopback server, with LOCATION as the redirect's target when given.
    // URL takes no query itself; a relative BODYFILE is read beside the script.
    std::string serve(const std::vector<std::string>& arguments, std::ostream& out);
    // Where relative body files are read from (the script's folder; empty: the current one).
    void setBodyFolder(std::string folder) { m_bodyFolder = std::move(folder); }

    static constexpr std::size_t MaxBodyFileBytes = 4 * 1024 * 1024;

private:
    host::sim::SimHost& m_host;
    std::unique_ptr<qarn::netutils::sim::LoopbackServer> m_server;
    std::size_t m_served = 0;
    std::string m_bodyFolder;
};
