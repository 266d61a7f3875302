#pragma once
// Command lines read from a stream: a script file or standard input that is no terminal.

#include <istream>

#include "linereader.h"

class StreamLineReader final : public LineReader {
public:
    explicit StreamLineReader(std::istream& in) : m_in(in) {}

    std::optional<std::string> readLine() override;

private:
    std::istream& m_in;
};
