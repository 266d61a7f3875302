#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "simjournal/boundedjournal.h"
#include "simjournal/sharedtext.h"
#include "win32/sim.h"

namespace win32 {

// The readable record of the calls that reached the desktop or the shell, the last ones
// kept, their texts shared with the equal texts of other calls.
class Journal {
public:
    static Journal& instance();

    void record(std::string_view function, std::string_view arguments, std::string_view result = {});
    std::vector<sim::JournalEntry> entries() const;
    std::size_t dropped() const;
    void clear();

private:
    struct Call {
        simjournal::SharedText function;
        simjournal::SharedText arguments;
        simjournal::SharedText result;
    };

    Journal() = default;

    mutable std::mutex m_mutex;
    simjournal::BoundedJournal<Call> m_calls;
};

}  // namespace win32
