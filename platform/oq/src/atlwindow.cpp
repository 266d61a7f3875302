/*
 * Passes window operations on to the system for the handle in m_hWnd, and centres a window over
 * another one or on its monitor's work area. The leading :: is needed where a member shares the
 * system function's name, as the call would otherwise find the member.
 */
#include "atl/window.h"

#include "centering.h"
#include "win32/monitor.h"
#include "win32/window.h"

namespace ATL {

BOOL CWindow::IsWindow() const { return ::IsWindow(m_hWnd); }

BOOL CWindow::ShowWindow(int command) const { return ::ShowWindow(m_hWnd, command); }

BOOL CWindow::GetWindowRect(RECT* rect) const { return ::GetWindowRect(m_hWnd, rect); }

BOOL CWindow::SetWindowPos(HWND insertAfter, int x, int y, int width, int height, UINT flags) const {
    return ::SetWindowPos(m_hWnd, insertAfter, x, y, width, height, flags);
}

BOOL CWindow::IsIconic() const { return ::IsIconic(m_hWnd); }

BOOL CWindow::IsZoomed() const { return ::IsZoomed(m_hWnd); }

DWORD CWindow::GetExStyle() const { return static_cast<DWORD>(GetWindowLongPtrW(m_hWnd, GWL_EXSTYLE)); }

BOOL CWindow::CenterWindow(HWND center) const {
    RECT window;
    if (!GetWindowRect(&window)) {
        return FALSE;
    }
    if (center == nullptr) {
        center = GetParent(m_hWnd);
    }
    MONITORINFO monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTONEAREST), &monitor)) {
        return FALSE;
    }
    const RECT workArea = monitor.rcWork;
    RECT over = workArea;
    // A hidden or minimised window leaves the work area as the place to centre on. Over a span
    // from 100 to 500, a window 200 wide starts at 100 + (400 - 200) / 2 = 200.
    if (center != nullptr && IsWindowVisible(center) && !::IsIconic(center)) {
        ::GetWindowRect(center, &over);
    }
    const RECT centred = OQ::CenteredRect(window, over, workArea);
    return SetWindowPos(nullptr, centred.left, centred.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace ATL
