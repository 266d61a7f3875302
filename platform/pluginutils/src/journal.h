#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "simjournal/boundedjournal.h"

namespace pluginutils {

// The library's journal of calls, the last ones kept, for the simulation controls. Any
// thread may record.
class Journal {
public:
    static Journal& instance();

    void record(std::string line);
    std::vector<std::string> lines() const;
    std::size_t dropped() const;
    void clear();

private:
    Journal() = default;

    mutable std::mutex m_mutex;
    simjournal::BoundedJournal<std::string> m_lines;
};

}  // namespace pluginutils
