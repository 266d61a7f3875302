#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "win32/sim.h"

namespace win32 {

// The readable record of every call that reached the desktop or the shell.
class Journal {
public:
    static Journal& instance();

    void record(std::string function, std::string arguments, std::string result = {});
    std::vector<sim::JournalEntry> entries() const;
    void clear();

private:
    Journal() = default;

    mutable std::mutex m_mutex;
    std::vector<sim::JournalEntry> m_entries;
};

}  // namespace win32
