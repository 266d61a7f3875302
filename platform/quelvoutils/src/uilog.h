#pragma once

#include <atomic>
#include <cstddef>

namespace quelvoutils {

// The count of UI-log flushes, for the simulation controls.
class UiLog {
public:
    static UiLog& instance();

    void flush() { ++m_flushes; }
    std::size_t flushes() const { return m_flushes.load(); }
    void reset() { m_flushes = 0; }

private:
    UiLog() = default;

    std::atomic<std::size_t> m_flushes{0};
};

}  // namespace quelvoutils
