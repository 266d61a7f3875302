/*
 * Serves local connections on one thread with a poll loop. start binds the port, creates the stop
 * event and the token, and builds the object, whose constructor launches run. Each round reads
 * from the ready peers, drops those past their deadline, erases closed ones and only then accepts
 * new ones. A peer's session is reset to mark it for closing, and its socket closes when the entry
 * is erased. Only the thread touches the peer list while it runs, so that list has no lock.
 */
#include "listenerthread.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "automationlog.h"
#include "automationsettings.h"

namespace quelvoutils {
namespace {

constexpr const char* kMethod = "quelvoutils::AutomationListener::StartAutomationListener";
// Connections the system keeps waiting while the thread is busy: as many as it allows,
// so that a burst of connections is not turned away at the door.
constexpr int kBacklog = SOMAXCONN;
constexpr std::size_t kChunk = 4096;
constexpr std::chrono::milliseconds kAcceptPause{1000};

// A socket listening on the loopback address only, or an invalid one with `error` set.
UniqueFd ListenOnLoopback(std::uint32_t port, std::string& error) {
    // Must be non-blocking: accept takes connections until none is left, and a blocking socket
    // would then hang the whole thread.
    UniqueFd socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!socket) {
        error = std::strerror(errno);
        return {};
    }
    const int reuse = 1;
    // Lets a restarted listener bind the port while old connections on it are still in TIME_WAIT.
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
    // Made after the bind, so a port that is already in use fails before any token is created.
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

// m_thread is declared last and so initialised last; run may use every other member as soon as it
// starts.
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
    // The write makes the stop event readable and wakes poll even when it has no timeout. The join
    // comes before the members are destroyed, so the thread does not use closed descriptors.
    const std::uint64_t one = 1;
    while (write(m_stopEvent.get(), &one, sizeof one) < 0 && errno == EINTR) {
    }
    m_thread.join();
}

void ListenerThread::run() {
    for (;;) {
        const Clock::time_point before = Clock::now();
        // Slot 0 is the stop event, slot 1 the listening socket and slot i + 2 the peer
        // m_peers[i]. While no connection can be taken, slot 1 asks for no events; otherwise a
        // waiting connection would make poll return at once, again and again.
        std::vector<pollfd> waits = {{m_stopEvent.get(), POLLIN, 0},
                                     {m_socket.get(), static_cast<short>(accepting(before) ? POLLIN : 0), 0}};
        for (const Peer& peer : m_peers) {
            waits.push_back({peer.socket.get(), POLLIN, 0});
        }
        const int ready = poll(waits.data(), waits.size(), pollTimeout(before));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready < 0 || waits[0].revents != 0 || (waits[1].revents & (POLLERR | POLLNVAL)) != 0) {
            return;
        }
        // Only sessions are reset here. Erasing a peer would shift the later ones away from their
        // slots in waits.
        for (std::size_t i = 0; i < m_peers.size(); ++i) {
            if (waits[i + 2].revents != 0 && !receive(m_peers[i])) {
                m_peers[i].session.reset();
            }
        }
        // Read again because poll may have slept for long. Deadlines are checked after the reads,
        // so a token that has already arrived is looked at first.
        const Clock::time_point now = Clock::now();
        dropExpired(now);
        // Must come before accept and the next round, since accepting and pollTimeout use each
        // session without a null check.
        std::erase_if(m_peers, [](const Peer& peer) { return !peer.session; });
        if ((waits[1].revents & POLLIN) != 0) {
            accept(now);
        }
    }
}

bool ListenerThread::accepting(Clock::time_point now) const {
    if (m_acceptPausedUntil && now < *m_acceptPausedUntil) {
        return false;
    }
    // At the limit there is still room if some peer has not been admitted, because makeRoom can
    // drop that one.
    return m_peers.size() < MaxPeers || std::any_of(m_peers.begin(), m_peers.end(), [](const Peer& peer) {
               return !peer.session->admitted();
           });
}

// Until the next peer's deadline or the end of a pause, rounded up; -1 without either.
int ListenerThread::pollTimeout(Clock::time_point now) const {
    std::optional<Clock::time_point> next = m_acceptPausedUntil;
    for (const Peer& peer : m_peers) {
        if (!peer.session->admitted() && (!next || peer.session->deadline() < *next)) {
            next = peer.session->deadline();
        }
    }
    if (!next) {
        return -1;
    }
    // Rounding up keeps poll from waking just before the deadline: 2.3 ms left becomes 3. A time
    // already past gives 0, which does not wait.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*next - now);
    return left.count() <= 0 ? 0 : static_cast<int>(left.count());
}

// Takes every connection waiting, as far as there is room.
void ListenerThread::accept(Clock::time_point now) {
    while (accepting(now)) {
        UniqueFd peer(accept4(m_socket.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (!peer) {
            // These errors mean that the queue is empty or that one attempt failed, so the next
            // poll can go on as usual. Others, such as running out of descriptors, would leave the
            // connection waiting and poll returning at once, hence the pause.
            const bool transient = errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ||
                                   errno == ECONNABORTED || errno == EPROTO;
            m_acceptPausedUntil = transient ? std::nullopt : std::optional(now + kAcceptPause);
            return;
        }
        // Done after accept4 succeeds, so no peer is dropped unless a new one is there to take its
        // place.
        makeRoom();
        m_peers.push_back(
            Peer{std::move(peer), std::make_unique<PeerSession>(m_state, m_token, now + m_tokenTimeout)});
    }
}

// At the limit, the oldest peer still owing the token goes.
void ListenerThread::makeRoom() {
    if (m_peers.size() < MaxPeers) {
        return;
    }
    // New peers are added at the end and erasing keeps the order, so the first match has waited
    // longest.
    const auto oldest = std::find_if(m_peers.begin(), m_peers.end(),
                                     [](const Peer& peer) { return !peer.session->admitted(); });
    if (oldest != m_peers.end()) {
        oldest->session->refuse("too many connections wait for their token");
        m_peers.erase(oldest);
    }
}

bool ListenerThread::receive(Peer& peer) {
    char chunk[kChunk];
    // One read of at most 4096 bytes per round, so a peer that sends a lot does not keep the
    // others waiting.
    const ssize_t got = recv(peer.socket.get(), chunk, sizeof chunk, MSG_DONTWAIT);
    if (got < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) {
        return true;
    }
    // Zero means the peer closed its side; a negative count here is a real error. Both end the
    // session.
    if (got <= 0) {
        peer.session->ended();
        return false;
    }
    const bool open = peer.session->take(std::string_view(chunk, static_cast<std::size_t>(got)));
    // The bytes may hold the token or command text; explicit_bzero is not optimised away as a
    // plain memset could be.
    explicit_bzero(chunk, static_cast<std::size_t>(got));
    return open;
}

void ListenerThread::dropExpired(Clock::time_point now) {
    for (Peer& peer : m_peers) {
        // The session is null if receive closed the peer earlier in this round. Admitted peers
        // have no deadline to meet.
        if (peer.session && !peer.session->admitted() && peer.session->deadline() <= now) {
            peer.session->refuse("no token in time");
            peer.session.reset();
        }
    }
}

}  // namespace quelvoutils
