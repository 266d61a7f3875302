#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>

namespace win32 {

// The one clock of the simulated desktop: manual (stands still until advanced) or real.
class Clock {
public:
    static Clock& instance();

    void useManual(std::uint64_t startMs);
    void useReal();
    bool isManual() const;
    std::uint64_t now() const;
    void setManualNow(std::uint64_t ms);

private:
    Clock();

    mutable std::mutex m_mutex;
    bool m_manual = true;
    std::uint64_t m_manualNow = 0;
    std::chrono::steady_clock::time_point m_realStart;
};

}  // namespace win32
