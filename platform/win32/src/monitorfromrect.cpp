/*
 * Looks up the monitor for a rectangle through the shared Display; a null rectangle yields a null
 * monitor.
 */
#include "display.h"
#include "win32/monitor.h"

extern "C" {

HMONITOR MonitorFromRect(const RECT* rect, DWORD flags) {
    if (rect == nullptr) {
        return nullptr;
    }
    return win32::Display::instance().monitorFor(*rect, flags);
}

}  // extern "C"
