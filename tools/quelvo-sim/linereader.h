#pragma once
// Where command lines come from: a script, piped input or the terminal.

#include <optional>
#include <string>

class LineReader {
public:
    virtual ~LineReader() = default;

    // The next line without its line end, or nothing once the input has ended.
    virtual std::optional<std::string> readLine() = 0;
};
