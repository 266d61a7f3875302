/*
 * Keeps one process-wide journal of frame changes behind a single lock. Readers get a copy of the
 * list, so they can walk it while further changes are recorded.
 */
#include "framechanges.h"

namespace OQ {

FrameChanges& FrameChanges::instance() {
    static FrameChanges changes;
    return changes;
}

void FrameChanges::record(sim::FrameChange change) {
    const std::lock_guard lock(m_lock);
    m_changes.push_back(change);
}

std::vector<sim::FrameChange> FrameChanges::all() const {
    const std::lock_guard lock(m_lock);
    return m_changes.toVector();
}

std::size_t FrameChanges::dropped() const {
    const std::lock_guard lock(m_lock);
    return m_changes.dropped();
}

void FrameChanges::clear() {
    const std::lock_guard lock(m_lock);
    m_changes.clear();
}

}  // namespace OQ
