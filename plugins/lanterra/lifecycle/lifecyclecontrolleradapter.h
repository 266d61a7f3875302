#pragma once
// The one observer of the life-cycle controller: turns each report into a call of the
// plug-in object's IHubPluginLifecycle (the hub window's sign-in state, restoring it,
// the Reset menu item, the login success) or into a local event fired through the host
// runtime, which the host passes back to the plug-in object. Both pointers are borrowed:
// the plug-in object owns the adapter and outlives it; the controller holds it weakly.
//
// Threads: the controller reports on the UI thread (it posts the framework's callbacks
// there through the plug-in's dispatch helper), so the adapter calls straight through.

#include "host/pluginruntime.h"
#include "lifecycle/ihubpluginlifecycle.h"
#include "lifecycle/ilifecyclecontrollerobserver.h"

class LifecycleControllerAdapter final : public ILifecycleControllerObserver {
public:
    LifecycleControllerAdapter(IHubPluginLifecycle* plugin, IPluginRuntime* runtime)
        : m_plugin(plugin), m_runtime(runtime) {}

    void OnNetworkUnavailable() override;
    void OnSystemStartFailed() override;
    void OnRestoreHubRequested() override;
    void OnCredentialsPromptShown() override;
    void OnLoginSuccess() override;
    void OnLoginAttempted() override;
    void OnSystemLoginFailed() override;
    void OnCredentialsRequired() override;
    void OnReadyForShutdown() override;
    void OnSingleSignOnBrowserDisplayed() override;
    void OnSingleSignOnBrowserHidden() override;

private:
    void FireLocalEvent(BSTR name);

    IHubPluginLifecycle* m_plugin;  // not owned
    IPluginRuntime* m_runtime;      // not counted
};
