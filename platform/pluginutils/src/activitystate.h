#pragma once

#include <cstdint>
#include <mutex>
#include <optional>

namespace pluginutils {

// When the user's last input was, on the one clock, and whether the idle time can be
// read. The lock guards both.
class ActivityState {
public:
    static ActivityState& instance();

    // The tick of the last input; before the clock's start (negative) for a user idle
    // since before the clock started.
    void setLastInput(std::int64_t tick);
    void setReadable(bool readable);
    // The milliseconds between the last input and `now`; nothing when it cannot be read.
    std::optional<std::uint64_t> idleAt(std::uint64_t now) const;
    void reset();

private:
    mutable std::mutex m_mutex;
    std::int64_t m_lastInput = 0;
    bool m_readable = true;
};

}  // namespace pluginutils
