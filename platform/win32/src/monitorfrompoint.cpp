/*
 * Finds a point's monitor through the one-pixel rectangle at that point, as a RECT excludes its
 * right and bottom edges.
 */
#include "display.h"
#include "win32/monitor.h"

extern "C" HMONITOR MonitorFromPoint(POINT point, DWORD flags) {
    return win32::Display::instance().monitorFor(RECT{point.x, point.y, point.x + 1, point.y + 1}, flags);
}
