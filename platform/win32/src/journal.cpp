/*
 * Appends calls to a bounded journal and copies them out as plain strings, with one mutex around
 * each access to the list.
 */
#include "journal.h"

namespace win32 {

Journal& Journal::instance() {
    static Journal journal;
    return journal;
}

void Journal::record(std::string_view function, std::string_view arguments, std::string_view result) {
    // The shared texts are built before the lock is taken, which leaves only the append inside it.
    Call call{simjournal::SharedText(function), simjournal::SharedText(arguments),
              simjournal::SharedText(result)};
    std::lock_guard lock(m_mutex);
    m_calls.push_back(std::move(call));
}

std::vector<sim::JournalEntry> Journal::entries() const {
    std::lock_guard lock(m_mutex);
    std::vector<sim::JournalEntry> entries;
    entries.reserve(m_calls.size());
    for (const Call& call : m_calls) {
        // Full copies keep the returned list independent of later calls to record or clear.
        entries.push_back({call.function.str(), call.arguments.str(), call.result.str()});
    }
    return entries;
}

std::size_t Journal::dropped() const {
    std::lock_guard lock(m_mutex);
    return m_calls.dropped();
}

void Journal::clear() {
    std::lock_guard lock(m_mutex);
    m_calls.clear();
}

}  // namespace win32
