#pragma once
// A journal of readable lines that any thread may record into while another reads it: it
// locks, keeps the last lines (simjournal::kKeptEntries unless told otherwise), counts
// those it let go and shares equal lines (simjournal::SharedText). Readers get copies.

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "simjournal/boundedjournal.h"
#include "simjournal/sharedtext.h"

namespace simjournal {

class LineJournal {
public:
    explicit LineJournal(std::size_t capacity = kKeptEntries) : m_lines(capacity) {}

    void record(std::string_view line) {
        SharedText shared(line);
        const std::lock_guard lock(m_mutex);
        m_lines.push_back(std::move(shared));
    }
    // The lines kept, oldest first.
    std::vector<std::string> lines() const { return linesSince(0); }
    // The lines recorded after the first `count` (a `recorded()` of before) that are kept.
    std::vector<std::string> linesSince(std::size_t count) const {
        const std::lock_guard lock(m_mutex);
        std::vector<std::string> lines;
        for (const SharedText& line : m_lines.since(count)) {
            lines.push_back(line.str());
        }
        return lines;
    }
    std::size_t recorded() const {
        const std::lock_guard lock(m_mutex);
        return m_lines.recorded();
    }
    std::size_t dropped() const {
        const std::lock_guard lock(m_mutex);
        return m_lines.dropped();
    }
    // Forgets the lines and the count of those dropped.
    void clear() {
        const std::lock_guard lock(m_mutex);
        m_lines.clear();
    }

private:
    mutable std::mutex m_mutex;
    BoundedJournal<SharedText> m_lines;
};

}  // namespace simjournal
