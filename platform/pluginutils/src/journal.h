#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "simjournal/linejournal.h"

namespace pluginutils {

// The library's journal of calls, the last ones kept, for the simulation controls. Any
// thread may record.
class Journal {
public:
    static Journal& instance();

    void record(std::string_view line) { m_lines.record(line); }
    std::vector<std::string> lines() const { return m_lines.lines(); }
    std::size_t dropped() const { return m_lines.dropped(); }
    void clear() { m_lines.clear(); }

private:
    Journal() = default;

    simjournal::LineJournal m_lines;
};

}  // namespace pluginutils
