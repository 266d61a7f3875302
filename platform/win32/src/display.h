#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "win32/sim.h"

namespace win32 {

// The monitors, the system metrics, the high-contrast setting and the system DPI.
class Display {
public:
    static Display& instance();

    std::vector<sim::Monitor> monitors() const;
    void setMonitors(std::vector<sim::Monitor> monitors);
    // The monitor that the rectangle overlaps most; when it overlaps none, by the
    // MONITOR_DEFAULTTO... flags.
    HMONITOR monitorFor(const RECT& rect, DWORD flags) const;
    std::optional<sim::Monitor> monitor(HMONITOR handle) const;
    HMONITOR primary() const;
    // The handles of the monitors, in the order of the list.
    std::vector<HMONITOR> handles() const;

    int metric(int index) const;
    void setMetric(int index, int value);

    bool highContrast() const;
    // Whether the value changed.
    bool setHighContrast(bool on);
    UINT systemDpi() const;
    void setSystemDpi(UINT dpi);

    void reset();

private:
    Display();
    int derivedMetric(int index) const;

    mutable std::mutex m_mutex;
    std::vector<sim::Monitor> m_monitors;
    std::map<int, int> m_metrics;
    bool m_highContrast = false;
    UINT m_systemDpi = 96;
};

}  // namespace win32
