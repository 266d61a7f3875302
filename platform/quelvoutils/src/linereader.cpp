#include "linereader.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

#include "quelvoutils/secureerasestring.h"

namespace quelvoutils {
namespace {

constexpr std::size_t kChunk = 4096;

// Milliseconds until the deadline for poll, rounded up; -1 without a deadline.
int Timeout(LineReader::Deadline deadline) {
    if (!deadline) {
        return -1;
    }
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
    return left.count() <= 0 ? 0 : static_cast<int>(left.count());
}

}  // namespace

LineReader::LineReader(int peer, int stopEvent, std::size_t maxLength)
    : m_peer(peer), m_stopEvent(stopEvent), m_maxLength(maxLength) {
    // Room for the longest line and one more read, so that the buffer never moves and
    // leaves a copy of its text behind.
    m_buffer.reserve(maxLength + kChunk + 1);
}

LineReader::~LineReader() { secureEraseString(m_buffer); }

LineReader::Result LineReader::next(std::string& line, Deadline deadline) {
    for (;;) {
        if (takeLine(line)) {
            return line.size() > m_maxLength ? Result::TooLong : Result::Line;
        }
        if (m_buffer.size() > m_maxLength) {
            return Result::TooLong;
        }
        if (m_ended) {
            return Result::End;
        }
        const Wait waited = receive(deadline);
        if (waited == Wait::Stopped) {
            return Result::Stopped;
        }
        if (waited == Wait::TimedOut) {
            return Result::TimedOut;
        }
    }
}

bool LineReader::takeLine(std::string& line) {
    std::size_t end = m_buffer.find('\n');
    if (end == std::string::npos && !(m_ended && !m_buffer.empty())) {
        return false;
    }
    const bool terminated = end != std::string::npos;
    end = terminated ? end : m_buffer.size();
    line.assign(m_buffer, 0, end);
    m_buffer.erase(0, terminated ? end + 1 : end);
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return true;
}

LineReader::Wait LineReader::receive(Deadline deadline) {
    pollfd waits[2] = {{m_peer, POLLIN, 0}, {m_stopEvent, POLLIN, 0}};
    const int ready = poll(waits, 2, Timeout(deadline));
    if (ready < 0) {
        m_ended = errno != EINTR;
        return Wait::Data;
    }
    if (ready == 0) {
        return Wait::TimedOut;
    }
    if (waits[1].revents != 0) {
        return Wait::Stopped;
    }
    const std::size_t held = m_buffer.size();
    m_buffer.resize(held + kChunk);
    const ssize_t got = recv(m_peer, m_buffer.data() + held, kChunk, 0);
    m_buffer.resize(held + (got > 0 ? static_cast<std::size_t>(got) : 0));
    if (got == 0 || (got < 0 && errno != EINTR)) {
        m_ended = true;
    }
    return Wait::Data;
}

}  // namespace quelvoutils
