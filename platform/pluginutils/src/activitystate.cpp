/*
 * Keeps the tick of the last input and a readable flag in one process-wide object, and works out
 * the idle time from them at each request.
 */
#include "activitystate.h"

namespace pluginutils {

ActivityState& ActivityState::instance() {
    static ActivityState state;
    return state;
}

void ActivityState::setLastInput(std::int64_t tick) {
    std::lock_guard lock(m_mutex);
    m_lastInput = tick;
}

void ActivityState::setReadable(bool readable) {
    std::lock_guard lock(m_mutex);
    m_readable = readable;
}

// An input dated after `now` (a clock set back) counts as just now.
std::optional<std::uint64_t> ActivityState::idleAt(std::uint64_t now) const {
    std::lock_guard lock(m_mutex);
    if (!m_readable) {
        return std::nullopt;
    }
    const auto current = static_cast<std::int64_t>(now);
    // Signed arithmetic keeps ticks before the clock's start usable: with now at 1000, a last
    // input of -5000 gives 6000, and one of 2000 gives 0 rather than wrapping.
    return current > m_lastInput ? static_cast<std::uint64_t>(current - m_lastInput) : 0;
}

void ActivityState::reset() {
    std::lock_guard lock(m_mutex);
    m_lastInput = 0;
    m_readable = true;
}

}  // namespace pluginutils
