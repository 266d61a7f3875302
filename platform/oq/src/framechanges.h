#pragma once

#include <mutex>
#include <vector>

#include "oq/sim.h"

namespace OQ {

// The frames laid out again, as the simulated client and tests read them.
class FrameChanges {
public:
    static FrameChanges& instance();

    void record(sim::FrameChange change);
    std::vector<sim::FrameChange> all() const;
    void clear();

private:
    mutable std::mutex m_lock;
    std::vector<sim::FrameChange> m_changes;
};

}  // namespace OQ
