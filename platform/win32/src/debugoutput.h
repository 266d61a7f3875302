#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "simjournal/boundedjournal.h"

namespace win32 {

// The texts written to the debugger output, the last ones kept. The lock guards them.
class DebugOutput {
public:
    static DebugOutput& instance();

    void write(std::string text);
    std::vector<std::string> texts() const;
    void clear();

private:
    DebugOutput() = default;

    mutable std::mutex m_mutex;
    simjournal::BoundedJournal<std::string> m_texts;
};

}  // namespace win32
