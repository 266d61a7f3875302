#include "win32/sim.h"

#include "clock.h"
#include "desktop.h"
#include "win32/uiqueue.h"

namespace win32 {

void uiqueue::post(std::function<void()> step) { Desktop::instance().postStep(std::move(step)); }

namespace sim {

std::size_t pump() { return Desktop::instance().pump(); }
void useManualClock(std::uint64_t startMs) { Clock::instance().useManual(startMs); }
void useRealClock() { Clock::instance().useReal(); }
bool isManualClock() { return Clock::instance().isManual(); }
std::uint64_t now() { return Clock::instance().now(); }
void advance(std::uint64_t ms) { Desktop::instance().advance(ms); }
std::size_t runDueTimers() { return Desktop::instance().runDueTimers(); }
std::optional<std::uint64_t> untilNextTimer() { return Desktop::instance().untilNextTimer(); }
std::vector<WindowSnapshot> windows() { return Desktop::instance().snapshot(); }
std::size_t pendingMessages() { return Desktop::instance().pending(); }

void reset() {
    Desktop::instance().reset();
    Clock::instance().useManual(0);
}

}  // namespace sim
}  // namespace win32
