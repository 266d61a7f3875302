#include "clock.h"

namespace win32 {

Clock& Clock::instance() {
    static Clock clock;
    return clock;
}

Clock::Clock() : m_realStart(std::chrono::steady_clock::now()) {}

void Clock::useManual(std::uint64_t startMs) {
    std::lock_guard lock(m_mutex);
    m_manual = true;
    m_manualNow = startMs;
}

void Clock::useReal() {
    std::lock_guard lock(m_mutex);
    m_manual = false;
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
    const auto elapsed = std::chrono::steady_clock::now() - m_realStart;
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void Clock::setManualNow(std::uint64_t ms) {
    std::lock_guard lock(m_mutex);
    m_manualNow = ms;
}

}  // namespace win32
