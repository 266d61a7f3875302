/*
 * Answers the monitor and DPI queries: those about a window go to WindowManager, those about
 * monitors and the system to Display.
 */
#include "win32/monitor.h"

#include "display.h"
#include "win32/dpi.h"
#include "win32/rect.h"
#include "windowmanager.h"

using win32::Display;
using win32::WindowManager;

namespace {

// The size of MONITORINFO: 4 bytes for cbSize, 16 for each of the two rectangles and 4 for the
// flags.
constexpr DWORD kMonitorInfoSize = 40;

}  // namespace

extern "C" {

HMONITOR MonitorFromWindow(HWND window, DWORD flags) {
    return WindowManager::instance().monitorOf(window, flags);
}

BOOL GetMonitorInfoW(HMONITOR monitor, MONITORINFO* info) {
    const auto found = Display::instance().monitor(monitor);
    // All checks come before the first write, so a failed call leaves the caller's structure
    // untouched.
    if (info == nullptr || info->cbSize != kMonitorInfoSize || !found) {
        return FALSE;
    }
    info->rcMonitor = found->rect;
    info->rcWork = found->work;
    info->dwFlags = found->primary ? MONITORINFOF_PRIMARY : 0;
    return TRUE;
}

// The callback runs with no lock held, so it may ask about the monitors itself.
BOOL EnumDisplayMonitors(HDC context, const RECT* clip, MONITORENUMPROC callback, LPARAM data) {
    if (callback == nullptr || context != nullptr) {
        return FALSE;
    }
    for (const HMONITOR handle : Display::instance().handles()) {
        const auto monitor = Display::instance().monitor(handle);
        // The monitor is looked up again by handle, and skipped if it has gone since the handles
        // were listed, perhaps through an earlier callback.
        if (!monitor) {
            continue;
        }
        RECT area = monitor->rect;
        // The callback gets only the part inside the clip: a monitor 0 to 1920 wide with a clip
        // from 1900 to 2000 gives 1900 to 1920. Monitors outside the clip are left out.
        if (clip != nullptr && IntersectRect(&area, &monitor->rect, clip) == FALSE) {
            continue;
        }
        if (callback(handle, nullptr, &area, data) == FALSE) {
            return FALSE;
        }
    }
    return TRUE;
}

UINT GetDpiForWindow(HWND window) { return WindowManager::instance().dpiOf(window); }

UINT GetDpiForSystem() { return Display::instance().systemDpi(); }

}  // extern "C"
