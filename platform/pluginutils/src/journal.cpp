#include "journal.h"

#include <utility>

namespace pluginutils {

Journal& Journal::instance() {
    static Journal journal;
    return journal;
}

void Journal::record(std::string line) {
    std::lock_guard lock(m_mutex);
    m_lines.push_back(std::move(line));
}

std::vector<std::string> Journal::lines() const {
    std::lock_guard lock(m_mutex);
    return m_lines.toVector();
}

std::size_t Journal::dropped() const {
    std::lock_guard lock(m_mutex);
    return m_lines.dropped();
}

void Journal::clear() {
    std::lock_guard lock(m_mutex);
    m_lines.clear();
}

}  // namespace pluginutils
