#pragma once
// A journal of a simulation: what the simulated desktop, host or framework recorded, in
// order, as tests and the simulated client read it. It keeps the last entries only, so
// that a long session holds as much as a short one, and counts the entries it let go.

#include <algorithm>
#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

namespace simjournal {

// How many entries each journal keeps.
inline constexpr std::size_t kKeptEntries = 10000;

template <class Entry>
class BoundedJournal {
public:
    using value_type = Entry;
    using const_iterator = typename std::deque<Entry>::const_iterator;
    using iterator = const_iterator;

    explicit BoundedJournal(std::size_t capacity = kKeptEntries) : m_capacity(capacity) {}

    // Records an entry; the oldest goes when the journal is full.
    void push_back(Entry entry) {
        if (m_capacity == 0) {
            ++m_dropped;
            return;
        }
        if (m_entries.size() == m_capacity) {
            m_entries.pop_front();
            ++m_dropped;
        }
        m_entries.push_back(std::move(entry));
    }
    // Forgets the entries and the count of those dropped.
    void clear() {
        m_entries.clear();
        m_dropped = 0;
    }

    // How many entries went to make room since the journal was made or cleared.
    std::size_t dropped() const { return m_dropped; }
    // How many entries were recorded since the journal was made or cleared, kept or
    // dropped: a reader that remembers it reads only what came after with `since`.
    std::size_t recorded() const { return m_dropped + m_entries.size(); }
    std::size_t capacity() const { return m_capacity; }

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    const Entry& operator[](std::size_t index) const { return m_entries[index]; }
    const Entry& front() const { return m_entries.front(); }
    const Entry& back() const { return m_entries.back(); }
    std::vector<Entry> toVector() const { return {m_entries.begin(), m_entries.end()}; }
    // The entries recorded after the first `count` (a `recorded()` of before), as far as
    // they are kept; all that are kept when the journal was cleared since.
    std::vector<Entry> since(std::size_t count) const {
        const std::size_t first = count > recorded() || count < m_dropped ? 0 : count - m_dropped;
        return {m_entries.begin() + static_cast<std::ptrdiff_t>(first), m_entries.end()};
    }
    // The entries `since(count)` gives, and `count` becomes `recorded()`: a reader's next
    // look starts where this one ended.
    std::vector<Entry> readSince(std::size_t& count) const {
        std::vector<Entry> entries = since(count);
        count = recorded();
        return entries;
    }

    friend bool operator==(const BoundedJournal& journal, const std::vector<Entry>& entries) {
        return journal.m_entries.size() == entries.size() &&
               std::equal(journal.m_entries.begin(), journal.m_entries.end(), entries.begin());
    }

private:
    std::size_t m_capacity;
    std::deque<Entry> m_entries;
    std::size_t m_dropped = 0;
};

}  // namespace simjournal
