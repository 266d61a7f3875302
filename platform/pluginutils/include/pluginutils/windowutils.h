#pragma once
// Window helpers of the process.

#include "win32/types.h"

namespace pluginutils {

class WindowUtils {
public:
    WindowUtils() = delete;

    // Whether the user's session is ending (the desktop sent the end-of-session
    // message); false at the start.
    static void setIsSessionEnding(bool ending);
    static bool isSessionEnding();

    // The work area of the monitor that the rectangle (screen coordinates) overlaps
    // most, or of the nearest monitor when it overlaps none.
    static RECT GetMonitorWorkingAreaFromRect(const RECT& rect);

    // Fits a window rectangle into the work area: a width or height above `maxFraction`
    // of the work area's is cut to that fraction, then the rectangle is moved, keeping
    // its size, so that it lies at least `margin` pixels inside the work area (centred
    // in a direction in which it is too large for the margins).
    static RECT AdjustWindowPosition(const RECT& rect, const RECT& workArea, int margin, double maxFraction);
    // The same within the work area of the rectangle's monitor
    // (GetMonitorWorkingAreaFromRect).
    static RECT AdjustWindowPosition(const RECT& rect, int margin, double maxFraction);

    // The rectangle, keeping its size, centred in the work area of the monitor the user
    // occupies: the one that holds the foreground window (the primary monitor when no
    // window is in front).
    static RECT CenterRectOnOccupiedMonitor(const RECT& rect);

    // The outermost window reached from the window through its parents and owners
    // (GetParent); the window itself when it has none, null for null.
    static HWND GetTopParent(HWND window);
};

}  // namespace pluginutils
