#pragma once
// Callback timers on the desktop's one clock. A callback runs on the UI thread when its
// timer falls due (in tests: when the clock is advanced); due timers run in due order.

#include <functional>

#include "win32/types.h"

namespace pluginutils {

class TimerUtils {
public:
    TimerUtils() = delete;

    // Starts a timer that runs `callback` after `intervalMs` (at least 10 ms, the
    // desktop's shortest timer): once when `periodic` is false, otherwise every
    // `intervalMs` until it is ended. `toleranceMs` is how late the timer may run so
    // that the system can run it together with others; the simulated desktop runs every
    // timer on time and ignores it. Returns the timer's id (greater than 0), or 0 when
    // the callback is empty or the desktop has no timer to give.
    static int SetTimer(std::function<void()> callback, UINT intervalMs, UINT toleranceMs, bool periodic);
    // Ends the timer; it does not run again. Safe from within its own callback, and for
    // a timer that has ended already (a one-shot timer ends before its callback runs).
    static void EndTimer(int id);
};

}  // namespace pluginutils
