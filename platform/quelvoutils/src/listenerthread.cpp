#include "listenerthread.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "automationlog.h"
#include "automationsettings.h"
#include "peersession.h"

namespace quelvoutils {
namespace {

constexpr const char* kMethod = "quelvoutils::AutomationListener::StartAutomationListener";
constexpr int kBacklog = 4;

// A socket listening on the loopback address only, or an invalid one with `error` set.
UniqueFd ListenOnLoopback(std::uint32_t port, std::string& error) {
    UniqueFd socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!socket) {
        error = std::strerror(errno);
        return {};
    }
    const int reuse = 1;
    setsockopt(socket.get(), SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(socket.get(), kBacklog) != 0) {
        error = std::strerror(errno);
        return {};
    }
    return socket;
}

}  // namespace

std::unique_ptr<ListenerThread> ListenerThread::start(ListenerState& state, std::uint32_t port) {
    const std::string where = std::string(Address) + ":" + std::to_string(port);
    std::string error;
    UniqueFd socket = ListenOnLoopback(port, error);
    if (!socket) {
        AutomationLog::instance().write(
            AutomationLog::Warning, kMethod,
            "Automation listener not started: cannot listen on " + where + ": " + error);
        return nullptr;
    }
    UniqueFd stopEvent(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    const AutomationSettings& settings = AutomationSettings::instance();
    std::optional<AutomationToken> token = AutomationToken::create(settings.tokenDirectory(), port, error);
    if (!stopEvent || !token) {
        AutomationLog::instance().write(
            AutomationLog::Warning, kMethod,
            "Automation listener not started: " + (token ? "no stop event" : error));
        return nullptr;
    }
    AutomationLog::instance().write(AutomationLog::Info, kMethod,
                                    "Automation listener on " + where + ", token file " + token->path());
    return std::make_unique<ListenerThread>(state, port, std::move(socket), std::move(stopEvent),
                                            std::move(*token), settings.tokenTimeout());
}

ListenerThread::ListenerThread(ListenerState& state, std::uint32_t port, UniqueFd socket, UniqueFd stopEvent,
                               AutomationToken token, std::chrono::milliseconds tokenTimeout)
    : m_state(state),
      m_port(port),
      m_socket(std::move(socket)),
      m_stopEvent(std::move(stopEvent)),
      m_token(std::move(token)),
      m_tokenTimeout(tokenTimeout),
      m_thread(&ListenerThread::run, this) {}

ListenerThread::~ListenerThread() {
    const std::uint64_t one = 1;
    while (write(m_stopEvent.get(), &one, sizeof one) < 0 && errno == EINTR) {
    }
    m_thread.join();
}

void ListenerThread::run() {
    for (;;) {
        UniqueFd peer = accept();
        if (!peer) {
            return;
        }
        PeerSession session(std::move(peer), m_stopEvent.get(), m_state, m_token, m_tokenTimeout);
        if (!session.run()) {
            return;
        }
    }
}

UniqueFd ListenerThread::accept() {
    for (;;) {
        pollfd waits[2] = {{m_socket.get(), POLLIN, 0}, {m_stopEvent.get(), POLLIN, 0}};
        const int ready = poll(waits, 2, -1);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready < 0 || waits[1].revents != 0 || (waits[0].revents & (POLLERR | POLLNVAL)) != 0) {
            return {};
        }
        UniqueFd peer(accept4(m_socket.get(), nullptr, nullptr, SOCK_CLOEXEC));
        if (peer) {
            return peer;
        }
    }
}

}  // namespace quelvoutils
