/*
 * Runs a small HTTP server on the loopback address that records requests and answers them from a
 * script. The constructor opens the listener and starts one thread; serve takes connections one at
 * a time and handle reads, records, looks up, waits and replies. m_mutex guards the script, the
 * record, the hold count and the stop flag shared with callers. m_changed wakes those who wait for
 * requests or sit out a delay, while the m_wake pipe wakes the thread when it is blocked in poll.
 */
#include "netutils/loopbackserver.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <optional>

namespace qarn::netutils::sim {
namespace {

// Checked before each read, so a head can pass it by almost one read buffer (4096 bytes).
constexpr std::size_t kMaxRequestHead = 64 * 1024;
// Counted anew for each read, not for the whole head.
constexpr int kReadTimeoutMs = 5000;

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Trimmed(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(begin, text.find_last_not_of(" \t\r") + 1 - begin));
}

// The request line and the header lines, up to the blank line.
std::optional<ReceivedRequest> ParseHead(const std::string& head) {
    const std::size_t lineEnd = head.find("\r\n");
    const std::string requestLine = head.substr(0, lineEnd);
    const std::size_t firstBlank = requestLine.find(' ');
    const std::size_t secondBlank = requestLine.find(' ', firstBlank + 1);
    // Both blanks are needed to cut out the target; a line without them gives no request.
    if (firstBlank == std::string::npos || secondBlank == std::string::npos) {
        return std::nullopt;
    }
    // For "GET /a?b=1 HTTP/1.1" the blanks are at 3 and 10, so the target is the 6 characters from
    // 4, "/a?b=1", query included.
    ReceivedRequest request{requestLine.substr(0, firstBlank),
                            requestLine.substr(firstBlank + 1, secondBlank - firstBlank - 1),
                            {}};
    std::size_t position = lineEnd + 2;
    while (position < head.size()) {
        // The last line has no line end left, because the caller cut the head at the blank line;
        // the minimum makes it end with the text.
        const std::size_t end = std::min(head.find("\r\n", position), head.size());
        const std::string line = head.substr(position, end - position);
        const std::size_t colon = line.find(':');
        if (colon != std::string::npos) {
            // Names are stored in lower case, so look them up that way. A header sent twice keeps
            // its last value.
            request.headers[Lowered(line.substr(0, colon))] =
                Trimmed(std::string_view(line).substr(colon + 1));
        }
        position = end + 2;
    }
    return request;
}

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 400:
            return "Bad Request";
        case 404:
            return "Not Found";
        case 407:
            return "Proxy Authentication Required";
        case 500:
            return "Internal Server Error";
        default:
            // An unlisted status still gives a complete status line, such as "HTTP/1.1 503
            // Status".
            return "Status";
    }
}

std::string ReplyText(const ScriptedReply& reply) {
    std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) + "\r\n";
    for (const auto& [name, value] : reply.headers) {
        text += name + ": " + value + "\r\n";
    }
    // Without a length the client takes the body as ended when the connection closes, which serve
    // does after each reply.
    if (!reply.closeDelimited) {
        text += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    }
    text += "Connection: close\r\n\r\n";
    return text + reply.body;
}

void SendAll(int connection, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
        // One call may take only part of the text, hence the loop. MSG_NOSIGNAL turns a client
        // that has gone into an error here instead of a SIGPIPE that would end the process.
        const ssize_t count = ::send(connection, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (count <= 0) {
            return;
        }
        sent += static_cast<std::size_t>(count);
    }
}

}  // namespace

ScriptedReply Reply(int status, std::string body) {
    ScriptedReply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

// Works on a copy, as do the other modifiers, so one base reply can be varied for several targets
// and calls can be chained.
ScriptedReply ScriptedReply::withHeader(std::string name, std::string value) const {
    ScriptedReply reply = *this;
    reply.headers.emplace_back(std::move(name), std::move(value));
    return reply;
}

ScriptedReply ScriptedReply::after(std::chrono::milliseconds wait) const {
    ScriptedReply reply = *this;
    reply.delay = wait;
    return reply;
}

// The request is still recorded and the delay still waited out; then the connection closes without
// a byte, which the client reports as a network error.
ScriptedReply ScriptedReply::dropped() const {
    ScriptedReply reply = *this;
    reply.dropConnection = true;
    return reply;
}

ScriptedReply ScriptedReply::withoutLength() const {
    ScriptedReply reply = *this;
    reply.closeDelimited = true;
    return reply;
}

LoopbackServer::LoopbackServer() {
    if (::pipe(m_wake) != 0) {
        return;
    }
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname below reads back which one, so
    // servers can run side by side.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, 8) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (listener >= 0) {
            ::close(listener);
        }
        return;
    }
    // Set only once every step has succeeded; after a failure no thread is started.
    m_listener = listener;
    m_port = ntohs(address.sin_port);
    // The server's thread takes no signals, so that a signal meant for the process
    // (Ctrl-C at the simulated client's prompt) reaches the threads that wait for it.
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    // A new thread inherits its creator's mask, so the block must come before the start and the
    // creator's own mask is restored right after.
    pthread_sigmask(SIG_BLOCK, &all, &previous);
    m_thread = std::thread([this] { serve(); });
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

LoopbackServer::~LoopbackServer() {
    {
        // Set under the lock so that waitOut cannot check the flag, miss the notification and then
        // sleep through its whole delay.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_wake[1] >= 0) {
        const char stop = 1;
        // The byte is never read, so the pipe stays readable: a poll in handle ends first, then
        // the next one in serve.
        [[maybe_unused]] const ssize_t written = ::write(m_wake[1], &stop, 1);
    }
    if (m_thread.joinable()) {
        // The thread still uses the descriptors, so they are closed only after it has ended.
        m_thread.join();
    }
    for (const int descriptor : {m_listener, m_wake[0], m_wake[1]}) {
        if (descriptor >= 0) {
            ::close(descriptor);
        }
    }
}

std::string LoopbackServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + std::string(path);
}

// The target must match the request line exactly, query included. A second reply for the same
// target replaces the first.
void LoopbackServer::answer(std::string target, ScriptedReply reply) {
    std::lock_guard lock(m_mutex);
    m_replies[std::move(target)] = std::move(reply);
}

void LoopbackServer::answerOthers(ScriptedReply reply) {
    std::lock_guard lock(m_mutex);
    m_otherReply = std::move(reply);
}

std::vector<ReceivedRequest> LoopbackServer::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

// Counts all requests recorded so far, not just those since the call; false when the time runs out
// first.
bool LoopbackServer::waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [this, count] { return m_requests.size() >= count; });
}

// At most 1, since a single thread handles the connections.
std::size_t LoopbackServer::holding() const {
    std::lock_guard lock(m_mutex);
    return m_holding;
}

void LoopbackServer::serve() {
    while (true) {
        pollfd watched[2] = {{m_listener, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (::poll(watched, 2, -1) < 0 || (watched[1].revents & POLLIN) != 0) {
            return;
        }
        const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) {
            // A delayed reply holds up the next connection, which waits in the listener's queue
            // meanwhile.
            handle(connection);
            ::close(connection);
        }
    }
}

// Reads the request's head (a body, which no client of this system sends, is not read),
// then answers as scripted.
void LoopbackServer::handle(int connection) {
    std::string head;
    char buffer[4096];
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < kMaxRequestHead) {
        pollfd watched[2] = {{connection, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        // Silence, a poll error or a stop closes the connection with no reply and no record.
        if (::poll(watched, 2, kReadTimeoutMs) <= 0 || (watched[1].revents & POLLIN) != 0) {
            return;
        }
        const ssize_t count = ::recv(connection, buffer, sizeof buffer, 0);
        if (count <= 0) {
            return;
        }
        head.append(buffer, static_cast<std::size_t>(count));
        // HTTP methods start with a capital letter, whereas a TLS handshake starts with byte 0x16.
        // Answering at once spares the client the wait for a blank line that would not come.
        if (!std::isupper(static_cast<unsigned char>(head.front()))) {
            // No request line (a TLS handshake, say): answered as an HTTP server does.
            SendAll(connection, ReplyText(Reply(400)));
            return;
        }
    }
    const std::optional<ReceivedRequest> request = ParseHead(head.substr(0, head.find("\r\n\r\n")));
    if (!request) {
        return;
    }
    // Recorded before the answer goes out, so a client that has its answer finds its
    // request in the record.
    {
        std::lock_guard lock(m_mutex);
        m_requests.push_back(*request);
    }
    m_changed.notify_all();
    // A copy, so a script changed during the delay does not affect this reply.
    const ScriptedReply reply = replyFor(request->target);
    const bool stillServing = waitOut(reply.delay);
    if (stillServing && !reply.dropConnection) {
        SendAll(connection, ReplyText(reply));
    }
}

ScriptedReply LoopbackServer::replyFor(const std::string& target) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_replies.find(target);
    return found == m_replies.end() ? m_otherReply : found->second;
}

bool LoopbackServer::waitOut(std::chrono::milliseconds delay) {
    std::unique_lock lock(m_mutex);
    ++m_holding;
    // The wait releases the lock, so callers can still read the record and the hold count. A
    // notification for a new request does not cut the delay short, as only m_stopping ends it.
    const bool stopped = m_changed.wait_for(lock, delay, [this] { return m_stopping; });
    --m_holding;
    return !stopped;
}

}  // namespace qarn::netutils::sim
