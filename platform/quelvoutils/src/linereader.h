#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace quelvoutils {

// Reads lines from a connected socket, waiting on it and on the listener's stop event
// together. A line ends with a line feed (a carriage return before it is dropped) or
// with the end of the stream. What it holds is overwritten when it goes, since lines
// may carry sign-in data.
class LineReader {
public:
    enum class Result { Line, End, Stopped, TooLong, TimedOut };
    using Deadline = std::optional<std::chrono::steady_clock::time_point>;

    // Lines longer than `maxLength` bytes are refused.
    LineReader(int peer, int stopEvent, std::size_t maxLength);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line into `line`, or why there is none: the stream ended, the stop event
    // fired, the line grew too long, or the deadline passed first.
    Result next(std::string& line, Deadline deadline);

private:
    enum class Wait { Data, Stopped, TimedOut };

    bool takeLine(std::string& line);
    Wait receive(Deadline deadline);

    int m_peer;
    int m_stopEvent;
    std::size_t m_maxLength;
    std::string m_buffer;
    bool m_ended = false;
};

}  // namespace quelvoutils
