#pragma once
// Follows the temporary growth of the hub window for a sign-in screen that needs more
// room (the single-sign-on browser): it keeps the rectangle from before the growth and
// notices whether the user moved the window meanwhile, so that the window can shrink
// back and the window state keeps the size from before.

#include "host/pluginruntime.h"
#include "win32/types.h"

class HubWindowPositionMonitor {
public:
    void SetRuntime(IPluginRuntime* runtime) { m_runtime = runtime; }

    // The rectangle the window grows to by `width` and `height` pixels (each only when
    // greater than 0), fitted into the work area of its monitor; the current rectangle
    // is kept. False, keeping nothing, when neither grows.
    bool OnHubSizeChanged(const RECT& current, int width, int height, RECT& grown);
    // The window has grown: from now on its moves are noticed.
    void StartMonitoring() { m_monitoring = true; }
    bool IsMonitoring() const { return m_monitoring; }
    // The window moved while monitored.
    void OnWindowMoved() { m_moved = true; }

    // Ends the monitoring. True, with the kept rectangle and whether to fit it at its
    // kept position (false when the window moved meanwhile), when it was monitoring.
    bool OnHubSizeRestored(RECT& kept, bool& restorePosition);

    // Whether it is monitoring, and the kept rectangle fitted into its monitor's work area.
    bool IsMonitoringHubPlacement(RECT& kept) const;

private:
    RECT m_saved{};
    bool m_monitoring = false;
    bool m_moved = false;
    IPluginRuntime* m_runtime = nullptr;
};
