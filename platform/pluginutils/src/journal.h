#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace pluginutils {

// The library's journal of calls, for the simulation controls. Any thread may record.
class Journal {
public:
    static Journal& instance();

    void record(std::string line);
    std::vector<std::string> lines() const;
    void clear();

private:
    Journal() = default;

    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

}  // namespace pluginutils
