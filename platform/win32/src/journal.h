#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "simjournal/boundedjournal.h"
#include "win32/sim.h"

namespace win32 {

// The readable record of the calls that reached the desktop or the shell, the last ones
// kept.
class Journal {
public:
    static Journal& instance();

    void record(std::string function, std::string arguments, std::string result = {});
    std::vector<sim::JournalEntry> entries() const;
    std::size_t dropped() const;
    void clear();

private:
    Journal() = default;

    mutable std::mutex m_mutex;
    simjournal::BoundedJournal<sim::JournalEntry> m_entries;
};

}  // namespace win32
