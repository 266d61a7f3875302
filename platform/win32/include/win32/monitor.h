#pragma once
// Monitors and their work areas (the part not covered by the task bar), in screen
// coordinates. The simulation controls configure them; by default there is one primary
// monitor of 1920 x 1080 pixels whose work area leaves 40 pixels for the task bar at
// the bottom.

#include "win32/types.h"

inline constexpr DWORD MONITOR_DEFAULTTONULL = 0;
inline constexpr DWORD MONITOR_DEFAULTTOPRIMARY = 1;
inline constexpr DWORD MONITOR_DEFAULTTONEAREST = 2;

inline constexpr DWORD MONITORINFOF_PRIMARY = 0x1;

struct MONITORINFO {
    DWORD cbSize = 40;
    RECT rcMonitor;
    RECT rcWork;
    DWORD dwFlags = 0;
};

// Called once for each monitor that EnumDisplayMonitors finds: the monitor, the device
// context given (null), the part of the monitor inside the clip rectangle (the whole
// monitor without one) and the caller's value. FALSE stops the enumeration.
using MONITORENUMPROC = BOOL (*)(HMONITOR monitor, HDC context, RECT* area, LPARAM data);

extern "C" {
// The monitor that the window (its top-level window; a minimised one by the place it
// comes back to) overlaps most; when it overlaps none, by `flags`: null, the primary
// monitor, or the monitor nearest to it. For no window (null, or one that does not
// exist) the primary monitor, or null with MONITOR_DEFAULTTONULL.
HMONITOR MonitorFromWindow(HWND window, DWORD flags);
// The monitor that the rectangle (screen coordinates) overlaps most; when it overlaps
// none, as MonitorFromWindow chooses by `flags`.
HMONITOR MonitorFromRect(const RECT* rect, DWORD flags);
// The monitor that holds the point (screen coordinates); when none does, as
// MonitorFromWindow chooses by `flags`.
HMONITOR MonitorFromPoint(POINT point, DWORD flags);
// FALSE for a monitor that does not exist or a record whose cbSize is not 40.
BOOL GetMonitorInfoW(HMONITOR monitor, MONITORINFO* info);
// Calls `callback` for every monitor, in the order the desktop lists them, or, with a
// clip rectangle (screen coordinates), for those that share an area with it. TRUE when
// every call answered TRUE; FALSE when one stopped the enumeration, for a null callback
// and for a device context (only the whole desktop, null, is known here).
BOOL EnumDisplayMonitors(HDC context, const RECT* clip, MONITORENUMPROC callback, LPARAM data);
}
