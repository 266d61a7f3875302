#pragma once
// The user's activity: how long the user has not touched the keyboard or the mouse, on
// the desktop's one clock (GetTickCount64), so that it grows as the clock advances.

namespace pluginutils {

class ActivityUtils {
public:
    ActivityUtils() = delete;

    // The milliseconds since the user's last input; false, with `idleMs` unchanged, when
    // the system cannot tell (a simulation control makes it fail).
    static bool getSystemIdleTime(unsigned long& idleMs);
};

}  // namespace pluginutils
