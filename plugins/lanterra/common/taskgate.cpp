/*
 * Counts the work inside under the mutex that also guards the closed flag, so an entry is either
 * counted before Close waits or refused.
 */
#include "common/taskgate.h"

bool TaskGate::Enter() {
    const std::lock_guard lock(m_mutex);
    if (m_closed) {
        return false;
    }
    ++m_inside;
    return true;
}

void TaskGate::Leave() {
    {
        const std::lock_guard lock(m_mutex);
        --m_inside;
    }
    m_left.notify_all();
}

bool TaskGate::IsClosed() const {
    const std::lock_guard lock(m_mutex);
    return m_closed;
}

void TaskGate::Close() {
    std::unique_lock lock(m_mutex);
    m_closed = true;
    // Work that is itself inside must not call this: its own entry would keep the count above
    // zero.
    m_left.wait(lock, [this] { return m_inside == 0; });
}
