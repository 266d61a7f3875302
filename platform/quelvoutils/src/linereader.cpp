#include "linereader.h"

#include "quelvoutils/secureerasestring.h"

namespace quelvoutils {
namespace {

// Room for the longest line and one read more, so that the buffer does not move while
// a peer sends what it may.
constexpr std::size_t kSlack = 4096 + 1;

}  // namespace

LineReader::LineReader(std::size_t maxLength) : m_maxLength(maxLength) { reserve(maxLength + kSlack); }

LineReader::~LineReader() { secureEraseString(m_buffer); }

void LineReader::append(std::string_view bytes) {
    if (m_buffer.size() + bytes.size() > m_buffer.capacity()) {
        reserve(m_buffer.size() + bytes.size() + kSlack);
    }
    m_buffer.append(bytes);
}

void LineReader::end() { m_ended = true; }

LineReader::Result LineReader::next(std::string& line) {
    if (takeLine(line)) {
        return line.size() > m_maxLength ? Result::TooLong : Result::Line;
    }
    if (m_buffer.size() > m_maxLength) {
        return Result::TooLong;
    }
    return m_ended ? Result::End : Result::NeedMore;
}

void LineReader::widen(std::size_t maxLength) {
    m_maxLength = maxLength;
    reserve(maxLength + kSlack);
}

// Only bytes not looked at before are searched, so a line that arrives a byte at a time
// costs no more than one that arrives whole.
bool LineReader::takeLine(std::string& line) {
    std::size_t end = m_buffer.find('\n', m_searched);
    if (end == std::string::npos && !(m_ended && !m_buffer.empty())) {
        m_searched = m_buffer.size();
        return false;
    }
    m_searched = 0;
    const bool terminated = end != std::string::npos;
    end = terminated ? end : m_buffer.size();
    line.assign(m_buffer, 0, end);
    m_buffer.erase(0, terminated ? end + 1 : end);
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return true;
}

// Moves the text into a buffer of at least `capacity` bytes and overwrites the old one.
void LineReader::reserve(std::size_t capacity) {
    if (capacity <= m_buffer.capacity()) {
        return;
    }
    std::string larger;
    larger.reserve(capacity);
    larger.assign(m_buffer);
    secureEraseString(m_buffer);
    m_buffer = std::move(larger);
}

}  // namespace quelvoutils
