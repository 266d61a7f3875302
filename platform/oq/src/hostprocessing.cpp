/*
 * Changes which native window an element hosts: the record is updated first, then the old window
 * is hidden, and then the new one is made a child, placed and shown. The old window is only
 * hidden, neither destroyed nor given another parent.
 */
#include "hostprocessing.h"

#include "geometry.h"
#include "win32/window.h"

namespace OQ {

namespace {

void LetGo(HWND window) {
    if (IsWindow(window)) {
        ShowWindow(window, SW_HIDE);
    }
}

}  // namespace

LRESULT HostWindow(HVEXAWND element, const WindowTable::Window& host, HWND window) {
    const HWND previous = host.hostedWindow;
    WindowTable::instance().update(element,
                                   [window](WindowTable::Window& record) { record.hostedWindow = window; });
    // Hosting the same window again skips the hiding and just places it anew.
    if (previous != nullptr && previous != window) {
        LetGo(previous);
    }
    if (window == nullptr || !IsWindow(window)) {
        return TRUE;
    }
    if (GetParent(window) != host.native) {
        SetParent(window, host.native);
    }
    VEXARECTF rect{};
    vexaGetWindowRect(element, &rect);
    const LONG left = ToPixels(rect.left, host.dpi);
    const LONG top = ToPixels(rect.top, host.dpi);
    // The size is the difference of the rounded edges, so the window ends exactly on the element's
    // right and bottom pixels.
    SetWindowPos(window, nullptr, left, top, ToPixels(rect.right, host.dpi) - left,
                 ToPixels(rect.bottom, host.dpi) - top, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return TRUE;
}

}  // namespace OQ
