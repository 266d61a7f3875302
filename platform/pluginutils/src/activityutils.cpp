/*
 * Reads the idle time from the shared ActivityState and lets the simulation move the last input
 * there. Both sides use GetTickCount64, so a user set idle for 5000 ms reads as 6000 one second
 * later.
 */
#include "pluginutils/activityutils.h"

#include <limits>

#include "activitystate.h"
#include "pluginutils/activityutilssim.h"
#include "win32/window.h"

namespace pluginutils {

bool ActivityUtils::getSystemIdleTime(unsigned long& idleMs) {
    const auto idle = ActivityState::instance().idleAt(GetTickCount64());
    if (!idle) {
        return false;
    }
    // Held at the type's maximum, because a plain cast would wrap a very long idle time round to a
    // short one.
    constexpr auto kLongest = std::numeric_limits<unsigned long>::max();
    idleMs = *idle > kLongest ? kLongest : static_cast<unsigned long>(*idle);
    return true;
}

namespace sim {

void userInput() { setUserIdleFor(0); }

void setUserIdleFor(std::uint64_t idleMs) {
    ActivityState::instance().setLastInput(static_cast<std::int64_t>(GetTickCount64()) -
                                           static_cast<std::int64_t>(idleMs));
}

void setIdleTimeReadable(bool readable) { ActivityState::instance().setReadable(readable); }

}  // namespace sim
}  // namespace pluginutils
