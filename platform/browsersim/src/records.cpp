/*
 * Both journals share one mutex, so clearing empties them in one step.
 */
#include "browsersim/records.h"

namespace browsersim {

void Records::call(std::string text) {
    std::lock_guard lock(m_mutex);
    m_calls.push_back(std::move(text));
}

std::vector<std::string> Records::calls() const {
    std::lock_guard lock(m_mutex);
    return m_calls.toVector();
}

void Records::navigation(std::string url) {
    std::lock_guard lock(m_mutex);
    // The time is read under the lock, so the entries' times never run backwards.
    m_visits.push_back({std::move(url), std::chrono::steady_clock::now()});
}

void Records::clear() {
    std::lock_guard lock(m_mutex);
    m_calls.clear();
    m_visits.clear();
}

}  // namespace browsersim
