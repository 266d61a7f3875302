#pragma once
// The record of calls that a simulated service keeps, one readable line a call, shared
// by the parts of one service. Any thread may add to it while another reads it: it locks
// as the framework's own records do. Used by tests and the simulated client, never by
// the plug-in.

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace QarnUnified::sim {

class SimCallJournal {
public:
    void record(std::string line) {
        const std::lock_guard lock(m_mutex);
        m_lines.push_back(std::move(line));
    }
    std::vector<std::string> lines() const {
        const std::lock_guard lock(m_mutex);
        return m_lines;
    }
    void clear() {
        const std::lock_guard lock(m_mutex);
        m_lines.clear();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

}  // namespace QarnUnified::sim
