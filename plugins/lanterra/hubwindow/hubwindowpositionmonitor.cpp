/*
 * Computes the enlarged rectangle for a sign-in screen and gives the earlier one back afterwards.
 * OnHubSizeChanged saves the rectangle but does not start the monitoring; the caller does that
 * once the window has grown, so that the growth itself is not taken for a move by the user.
 */
#include "hubwindow/hubwindowpositionmonitor.h"

#include <algorithm>

#include "common/hostlog.h"
#include "pluginutils/windowutils.h"

using pluginutils::WindowUtils;

namespace {

constexpr int kMargin = 10;
constexpr double kMaxFraction = 0.9;

}  // namespace

bool HubWindowPositionMonitor::OnHubSizeChanged(const RECT& current, int width, int height, RECT& grown) {
    if (width <= 0 && height <= 0) {
        return false;
    }
    m_saved = current;
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::HubWindowPositionMonitor::OnHubSizeChanged"},
            L"Saved rectangle: ", current.left, L", ", current.top, L", ", current.right, L", ",
            current.bottom);
    const RECT workArea = WindowUtils::GetMonitorWorkingAreaFromRect(current);
    RECT wanted = current;
    // A negative amount counts as 0: width 200 and height -5 move the right edge by 200 and leave
    // the bottom.
    wanted.right += std::max(width, 0);
    wanted.bottom += std::max(height, 0);
    grown = WindowUtils::AdjustWindowPosition(wanted, workArea, kMargin, kMaxFraction);
    return true;
}

bool HubWindowPositionMonitor::OnHubSizeRestored(RECT& kept, bool& restorePosition) {
    const bool wasMonitoring = m_monitoring;
    if (wasMonitoring) {
        kept = m_saved;
        restorePosition = true;
        HostLog({m_runtime, LogLevel::Trace, "CHubWindow::HubWindowPositionMonitor::OnHubSizeRestored"},
                L"Output rectangle: ", kept.left, L", ", kept.top, L", ", kept.right, L", ", kept.bottom);
        // A moved window keeps its new place; the saved rectangle still supplies the size.
        if (m_moved) {
            HostLog({m_runtime, LogLevel::Trace, "CHubWindow::HubWindowPositionMonitor::OnHubSizeRestored"},
                    L"Window has moved while in SSO, so not restoring the position");
            restorePosition = false;
        }
    }
    // Both flags are cleared so that an old move cannot affect the next growth.
    m_monitoring = false;
    m_moved = false;
    return wasMonitoring;
}

bool HubWindowPositionMonitor::IsMonitoringHubPlacement(RECT& kept) const {
    // Filled in even when not monitoring, so the result decides whether it counts.
    kept = WindowUtils::AdjustWindowPosition(m_saved, kMargin, kMaxFraction);
    HostLog({m_runtime, LogLevel::Trace, "CHubWindow::HubWindowPositionMonitor::IsMonitoringHubPlacement"},
            L"IsMonitoringHubPlacement: rectangle: ", kept.left, L", ", kept.top, L", ", kept.right, L", ",
            kept.bottom);
    return m_monitoring;
}
