#pragma once
// Receives the machine's power events from the system-monitor library, on the monitor's
// thread. On the power-down event it fires the local event "OnPowerDownEvent" through
// the host runtime from the UI thread; the plug-in object then saves and exits. Other
// events are ignored. Owned by the plug-in object in shared ownership from start-up to
// unload and registered with the monitor as a weak observer.

#include <memory>

#include "host/pluginruntime.h"
#include "systemmonitor/powereventobserver.h"

class PowerMonitorHandler final : public QarnSystemMonitor::PowerEventObserver,
                                  public std::enable_shared_from_this<PowerMonitorHandler> {
public:
    explicit PowerMonitorHandler(IPluginRuntime* runtime) : m_runtime(runtime) {}

    void OnPowerEvent(int event) override;

private:
    void FirePowerDownEvent();

    IPluginRuntime* m_runtime;  // not counted
};
