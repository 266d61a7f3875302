#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

#include "oq/sim.h"
#include "simjournal/boundedjournal.h"

namespace OQ {

// The frames laid out again (the last ones kept), as the simulated client and tests read
// them.
class FrameChanges {
public:
    static FrameChanges& instance();

    void record(sim::FrameChange change);
    std::vector<sim::FrameChange> all() const;
    std::size_t dropped() const;
    void clear();

private:
    mutable std::mutex m_lock;
    simjournal::BoundedJournal<sim::FrameChange> m_changes;
};

}  // namespace OQ
