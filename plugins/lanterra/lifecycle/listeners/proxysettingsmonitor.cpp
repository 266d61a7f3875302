/*
 * Forwards to ProxySettingsMonitorImpl: creating it starts the watch, and releasing it through
 * Stop ends the watch.
 */
#include "lifecycle/listeners/proxysettingsmonitor.h"

ProxySettingsMonitor::ProxySettingsMonitor(IPluginRuntime* runtime, std::function<void()> onChanged)
    : m_impl(ProxySettingsMonitorImpl::setupProxyMonitor(runtime, std::move(onChanged))) {}

ProxySettingsMonitor::~ProxySettingsMonitor() { Stop(); }

void ProxySettingsMonitor::Stop() { m_impl.reset(); }
