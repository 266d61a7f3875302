#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quelvoutils {

// Splits what a peer sends into lines. A line ends with a line feed (a carriage return
// before it is dropped) or with the end of the stream. Lines may carry sign-in data:
// whenever the buffer has to grow, its old bytes are overwritten before they are freed,
// and what it holds is overwritten when it goes.
class LineReader {
public:
    enum class Result { Line, NeedMore, End, TooLong };

    // Lines longer than `maxLength` bytes are refused.
    explicit LineReader(std::size_t maxLength);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // Adds bytes the peer sent; the caller overwrites its own copy.
    void append(std::string_view bytes);
    // The peer ended its side: what is left is the last line.
    void end();
    // The next line into `line`, or why there is none: more must come first, the stream
    // ended, or the line grew too long.
    Result next(std::string& line);
    // Takes lines of up to `maxLength` bytes from now on.
    void widen(std::size_t maxLength);

private:
    bool takeLine(std::string& line);
    void reserve(std::size_t capacity);

    std::size_t m_maxLength;
    std::string m_buffer;
    std::size_t m_searched = 0;  // the bytes of the buffer known to hold no line feed
    bool m_ended = false;
};

}  // namespace quelvoutils
