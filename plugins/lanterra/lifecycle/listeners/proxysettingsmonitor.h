#pragma once
// The watcher of the system's proxy settings that the hub window keeps: it watches from
// its creation on a thread of its own and calls the owner's callable on the UI thread
// after each change (the callable's owner is therefore never released on the watch's
// thread). Destroying it stops the watch and joins the thread; a change reported before
// that and not yet run is dropped.

#include <functional>
#include <memory>

#include "host/pluginruntime.h"
#include "lifecycle/listeners/iproxysettingsmonitor.h"
#include "lifecycle/listeners/proxysettingsmonitorimpl.h"

class ProxySettingsMonitor final : public IProxySettingsMonitor {
public:
    ProxySettingsMonitor(IPluginRuntime* runtime, std::function<void()> onChanged);
    ~ProxySettingsMonitor() override;

private:
    void Stop();

    std::unique_ptr<ProxySettingsMonitorImpl> m_impl;
};
