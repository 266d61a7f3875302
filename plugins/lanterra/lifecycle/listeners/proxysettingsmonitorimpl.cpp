/*
 * Runs a loop on its own thread that arms registry notifications, waits, reacts, and arms them
 * again with fresh keys and events. WatchLoop drives the passes, WatchOnce sets one up, and Act
 * turns the wait's result into a report and the next step. Reports reach the UI thread through a
 * Reporter that they hold only weakly, so releasing the monitor also drops those still queued. The
 * last fingerprint is used by the watch thread alone, and the destructor reaches that thread
 * through the stop event.
 */
#include "lifecycle/listeners/proxysettingsmonitorimpl.h"

#include "common/hostlog.h"
#include "common/uithreaddispatch.h"
#include "lifecycle/listeners/connectionsettingsfingerprint.h"
#include "lifecycle/listeners/registrywatchset.h"
#include "win32/event.h"
#include "win32/registry.h"
#include "win32/wait.h"

namespace {

constexpr const wchar_t* kSettingsKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";
constexpr const wchar_t* kConnectionsKey =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings\\Connections";
constexpr const wchar_t* kExtensibleCacheKey =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings\\5.0\\Cache\\Extensible Cache";
constexpr const wchar_t* kConnectionSettingsValue = L"DefaultConnectionSettings";

// The value's bytes, read whole; nothing when it is missing, unreadable or too long.
std::vector<BYTE> ReadConnectionSettings(HKEY key) {
    DWORD size = 0;
    // This first call passes no buffer and asks for the size alone, so the limit is checked before
    // any memory is taken.
    if (RegQueryValueExW(key, kConnectionSettingsValue, nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS ||
        size > ProxySettingsMonitorImpl::kLongestConnectionSettings) {
        return {};
    }
    std::vector<BYTE> value(size);
    // If the value has grown since its size was asked for, this call fails and the result is
    // empty, as for a missing value.
    if (RegQueryValueExW(key, kConnectionSettingsValue, nullptr, nullptr, value.data(), &size) !=
        ERROR_SUCCESS) {
        return {};
    }
    // The value may have become shorter between the two calls; without this the spare zero bytes
    // would enter the fingerprint.
    value.resize(size);
    return value;
}

}  // namespace

std::unique_ptr<ProxySettingsMonitorImpl> ProxySettingsMonitorImpl::setupProxyMonitor(
    IPluginRuntime* runtime, std::function<void()> callback) {
    std::unique_ptr<ProxySettingsMonitorImpl> monitor(
        new ProxySettingsMonitorImpl(runtime, std::move(callback)));
    // The thread starts only after the constructor has finished, because WatchLoop uses the stop
    // event and the reporter. It keeps a plain pointer to the monitor, which stays valid because
    // the destructor joins the thread.
    monitor->m_thread = std::thread(&ProxySettingsMonitorImpl::WatchLoop, monitor.get());
    return monitor;
}

// The stop event is manual-reset and starts unsignalled. Once set it stays set, so a stop that
// arrives between two waits is still seen by the next one.
ProxySettingsMonitorImpl::ProxySettingsMonitorImpl(IPluginRuntime* runtime, std::function<void()> callback)
    : m_stopEvent(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
      m_reporter(std::make_shared<Reporter>(Reporter{runtime, std::move(callback)})) {}

ProxySettingsMonitorImpl::~ProxySettingsMonitorImpl() {
    // The order matters: the watch thread may be in a wait without a time limit, so joining before
    // the signal could block for good, and the handle may be closed only when that thread no
    // longer waits on it.
    SetEvent(m_stopEvent);
    if (m_thread.joinable()) {
        m_thread.join();
    }
    CloseHandle(m_stopEvent);
}

std::string ProxySettingsMonitorImpl::ReadDefaultConnectionSettings() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kConnectionsKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
        return {};
    }
    const std::vector<BYTE> value = ReadConnectionSettings(key);
    RegCloseKey(key);
    return ConnectionSettingsFingerprint(value);
}

// The pause after a failed wait comes once the pass has closed its keys and events.
void ProxySettingsMonitorImpl::WatchLoop() {
    for (;;) {
        const Pass pass = WatchOnce();
        if (pass == Pass::Leave || (pass == Pass::Failed && AfterFailedWait() == Pass::Leave)) {
            return;
        }
    }
}

// Each wait entry keeps its role, so a key whose watch failed moves no other entry.
ProxySettingsMonitorImpl::Pass ProxySettingsMonitorImpl::WatchOnce() {
    RegistryWatchSet connections;
    RegistryWatchSet settings;
    connections.WatchKey(kConnectionsKey, false);
    settings.WatchKey(kSettingsKey, false);
    settings.WatchKey(kExtensibleCacheKey, true);
    // The stop event comes first because the wait returns the lowest signalled index, so a stop
    // wins over a change that arrives with it. With all three keys watched, index 0 is the stop, 1
    // and 2 are the settings group and 3 is the connections key.
    std::vector<HANDLE> handles{m_stopEvent};
    std::vector<Role> roles{Role::Stop};
    for (const HANDLE event : settings.Events()) {
        handles.push_back(event);
        roles.push_back(Role::Settings);
    }
    for (const HANDLE event : connections.Events()) {
        handles.push_back(event);
        roles.push_back(Role::Connections);
    }
    const DWORD waited =
        WaitForMultipleObjects(static_cast<DWORD>(handles.size()), handles.data(), FALSE, INFINITE);
    return Act(waited, roles);
}

ProxySettingsMonitorImpl::Pass ProxySettingsMonitorImpl::Act(DWORD waited, const std::vector<Role>& roles) {
    // The index must fall within the roles: with four entries, 0 to 3 are valid and any other
    // result counts as a failed wait.
    if (waited == WAIT_FAILED || waited - WAIT_OBJECT_0 >= roles.size()) {
        return Pass::Failed;
    }
    switch (roles[waited - WAIT_OBJECT_0]) {
        case Role::Stop:
            return Pass::Leave;
        case Role::Settings:
            ReportChange(L"Internet Settings ProxyChange");
            return Pass::Again;
        case Role::Connections:
            break;
    }
    const std::string fingerprint = ReadDefaultConnectionSettings();
    // An empty fingerprint is neither reported nor remembered, so a value that is unreadable for a
    // moment and then returns unchanged causes no report. The last fingerprint starts empty, so
    // the first readable one is always reported.
    if (!fingerprint.empty() && fingerprint != m_lastFingerprint) {
        m_lastFingerprint = fingerprint;
        ReportChange(L"Internet connections ProxyChange");
    }
    return Pass::Again;
}

// Logged once for each failed wait; the pause keeps a failing wait from spinning.
ProxySettingsMonitorImpl::Pass ProxySettingsMonitorImpl::AfterFailedWait() {
    DispatchToUiThread(std::weak_ptr<Reporter>(m_reporter), [](Reporter& reporter) {
        HostLog({reporter.runtime, LogLevel::Error, "ProxySettingsMonitorImpl::setupProxyMonitor::WatchLoop"},
                L"Waiting for a change of the proxy settings failed; watching again in a second.");
    });
    // Waiting on the stop event instead of sleeping lets the destructor cut the pause short.
    return WaitForSingleObject(m_stopEvent, kRetryAfterFailedWaitMs) == WAIT_OBJECT_0 ? Pass::Leave
                                                                                      : Pass::Again;
}

void ProxySettingsMonitorImpl::ReportChange(const wchar_t* text) const {
    // Only the pointer to the text is captured, so callers must pass text that outlives the posted
    // step, as the string literals in Act do.
    DispatchToUiThread(std::weak_ptr<Reporter>(m_reporter), [text](Reporter& reporter) {
        HostLog({reporter.runtime, LogLevel::Trace, "ProxySettingsMonitorImpl::setupProxyMonitor::WatchLoop"},
                text);
        if (reporter.callback) {
            reporter.callback();
        }
    });
}
