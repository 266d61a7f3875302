/*
 * Serves simulated time in milliseconds from one shared clock, which either stands at a value set
 * by hand or counts what has elapsed on steady_clock. A change of mode or value is made under the
 * lock and then reported to the event table.
 */
#include "clock.h"

#include "eventtable.h"

namespace win32 {

Clock& Clock::instance() {
    static Clock clock;
    return clock;
}

Clock::Clock() : m_realStart(std::chrono::steady_clock::now()) {}

// Timed waits look at the clock again once it has moved; its lock is let go first.
void Clock::useManual(std::uint64_t startMs) {
    {
        std::lock_guard lock(m_mutex);
        m_manual = true;
        m_manualNow = startMs;
    }
    EventTable::instance().clockMoved();
}

void Clock::useReal() {
    {
        std::lock_guard lock(m_mutex);
        m_manual = false;
    }
    EventTable::instance().clockMoved();
}

bool Clock::isManual() const {
    std::lock_guard lock(m_mutex);
    return m_manual;
}

std::uint64_t Clock::now() const {
    std::lock_guard lock(m_mutex);
    if (m_manual) {
        return m_manualNow;
    }
    // Real time counts from the construction of the clock, not from useReal, so now() can jump
    // either way when the mode changes.
    const auto elapsed = std::chrono::steady_clock::now() - m_realStart;
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void Clock::setManualNow(std::uint64_t ms) {
    {
        std::lock_guard lock(m_mutex);
        m_manualNow = ms;
    }
    EventTable::instance().clockMoved();
}

}  // namespace win32
