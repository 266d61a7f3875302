#pragma once

#include <atomic>
#include <cstddef>

namespace quelvoutils {

// The counts of UI-log flushes and purges, for the simulation controls.
class UiLog {
public:
    static UiLog& instance();

    void flush() { ++m_flushes; }
    std::size_t flushes() const { return m_flushes.load(); }
    void purge() { ++m_purges; }
    std::size_t purges() const { return m_purges.load(); }
    void reset() {
        m_flushes = 0;
        m_purges = 0;
    }

private:
    UiLog() = default;

    std::atomic<std::size_t> m_flushes{0};
    std::atomic<std::size_t> m_purges{0};
};

}  // namespace quelvoutils
