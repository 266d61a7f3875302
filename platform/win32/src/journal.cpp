#include "journal.h"

namespace win32 {

Journal& Journal::instance() {
    static Journal journal;
    return journal;
}

void Journal::record(std::string function, std::string arguments, std::string result) {
    std::lock_guard lock(m_mutex);
    m_entries.push_back(sim::JournalEntry{std::move(function), std::move(arguments), std::move(result)});
}

std::vector<sim::JournalEntry> Journal::entries() const {
    std::lock_guard lock(m_mutex);
    return m_entries.toVector();
}

std::size_t Journal::dropped() const {
    std::lock_guard lock(m_mutex);
    return m_entries.dropped();
}

void Journal::clear() {
    std::lock_guard lock(m_mutex);
    m_entries.clear();
}

}  // namespace win32
