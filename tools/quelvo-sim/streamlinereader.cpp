/*
 * Hands out the stream's lines one at a time, without their newline, until a read fails.
 */
#include "streamlinereader.h"

std::optional<std::string> StreamLineReader::readLine() {
    std::string line;
    if (!std::getline(m_in, line)) {
        return std::nullopt;
    }
    return line;
}
