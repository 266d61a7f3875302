#pragma once
// The watch of the system's proxy settings, on a thread of its own: each pass watches
// the current user's "Internet Settings" key and its extensible cache (the settings
// group) and its "Connections" key, and waits for the stop event or a change. A change
// of the settings group is reported at once; a change under "Connections" only when the
// fingerprint of "DefaultConnectionSettings" differs from the last one. Reports (the log
// line and the owner's callback) are posted to the UI thread, so the thread touches
// nothing of its owner. After a failed wait the thread waits for the stop event alone
// for a second before it watches again.

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "host/pluginruntime.h"
#include "win32/types.h"

class ProxySettingsMonitorImpl {
public:
    static constexpr DWORD kRetryAfterFailedWaitMs = 1000;
    // Longer values are not read.
    static constexpr DWORD kLongestConnectionSettings = 64 * 1024;

    // Starts the watch at once.
    static std::unique_ptr<ProxySettingsMonitorImpl> setupProxyMonitor(IPluginRuntime* runtime,
                                                                       std::function<void()> callback);
    ProxySettingsMonitorImpl(const ProxySettingsMonitorImpl&) = delete;
    ProxySettingsMonitorImpl& operator=(const ProxySettingsMonitorImpl&) = delete;
    // Signals the stop event and joins the thread; then lets go of the rest.
    ~ProxySettingsMonitorImpl();

    // The fingerprint of "DefaultConnectionSettings", read whole; empty when it cannot be read.
    static std::string ReadDefaultConnectionSettings();

private:
    // What the UI thread is told of; held weakly by each posted report.
    struct Reporter {
        IPluginRuntime* runtime;
        std::function<void()> callback;
    };
    enum class Role { Stop, Settings, Connections };
    enum class Pass { Again, Leave, Failed };

    ProxySettingsMonitorImpl(IPluginRuntime* runtime, std::function<void()> callback);
    void WatchLoop();
    Pass WatchOnce();
    Pass Act(DWORD waited, const std::vector<Role>& roles);
    Pass AfterFailedWait();
    void ReportChange(const wchar_t* text) const;

    HANDLE m_stopEvent;
    std::string m_lastFingerprint;
    std::shared_ptr<Reporter> m_reporter;
    std::thread m_thread;
};
