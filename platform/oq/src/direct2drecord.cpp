/*
 * Keeps in one process-wide object whether Direct2D counts as set up, at which DPI, and a text
 * line for each init and uninit. Nothing here calls Direct2D itself.
 */
#include "direct2drecord.h"

namespace OQ {

Direct2dRecord& Direct2dRecord::instance() {
    static Direct2dRecord record;
    return record;
}

void Direct2dRecord::init(int dpi) {
    std::lock_guard lock(m_lock);
    m_initialised = true;
    m_dpi = dpi;
    // Written while m_lock is held, so the order of the lines matches the order of the state
    // changes.
    m_calls.record("initDirect2D(" + std::to_string(dpi) + ")");
}

void Direct2dRecord::uninit() {
    std::lock_guard lock(m_lock);
    m_calls.record("uninitDirect2D()");
    m_initialised = false;
    m_dpi = 0;
}

bool Direct2dRecord::initialised() const {
    std::lock_guard lock(m_lock);
    return m_initialised;
}

int Direct2dRecord::dpi() const {
    std::lock_guard lock(m_lock);
    return m_dpi;
}

std::vector<std::string> Direct2dRecord::calls() const { return m_calls.lines(); }

std::size_t Direct2dRecord::droppedCalls() const { return m_calls.dropped(); }

void Direct2dRecord::reset() {
    std::lock_guard lock(m_lock);
    m_initialised = false;
    m_dpi = 0;
    m_calls.clear();
}

}  // namespace OQ
