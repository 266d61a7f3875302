#pragma once
// The watcher of the system's proxy settings. It watches on a thread of its own from its
// creation and calls its owner's callable on the UI thread after each change; destroying
// it ends the watch and joins the thread (ProxySettingsMonitor).

class IProxySettingsMonitor {
public:
    virtual ~IProxySettingsMonitor() = default;
};
