/*
 * Handles the server ending the session. The callback posts a step to the UI thread, which checks
 * that the user is signed in, finds the host's hub interface, records the forced state and its
 * message, and then asks the host to sign the hub out. If a check fails, the event is dropped and
 * the recorded state stays as it was.
 */
#include "lifecycle/listeners/logoutlistener.h"

#include "com/comptr.h"
#include "common/hostlog.h"
#include "common/pluginmodule.h"
#include "common/servicelookup.h"
#include "common/uithreaddispatch.h"
#include "host/hubhost.h"
#include "lifecycle/listeners/forcedlogoutreason.h"
#include "oq/vexalocalizationhelper.h"

LogoutListener::LogoutListener(IPluginRuntime* runtime, QarnUnified::ServiceFactory* serviceFactory,
                               DWORD hubId)
    : m_runtime(runtime), m_serviceFactory(serviceFactory), m_hubId(hubId) {}

LogoutListener::~LogoutListener() { m_runtime = nullptr; }

void LogoutListener::OnForcedLogout(int reason) {
    DispatchToUiThread(weak_from_this(),
                       [reason](LogoutListener& listener) { listener.HandleForcedLogout(reason); });
}

// The return value tells whether the state could be read, and `signedIn` is written only when it
// is true. This keeps a missing service or account apart from a user who is signed out.
bool LogoutListener::IsSignedIn(bool& signedIn) const {
    const std::shared_ptr<QarnUnified::SystemService> system = GetSystemService(m_serviceFactory);
    if (!system) {
        HostLog({m_runtime, LogLevel::Error, "LogoutListener::OnForcedLogout"},
                L"No system service; the forced logout is ignored.");
        return false;
    }
    const std::shared_ptr<QarnUnified::Account> account = system->getAccount();
    if (!account) {
        HostLog({m_runtime, LogLevel::Error, "LogoutListener::OnForcedLogout"},
                L"No sign-in status; the forced logout is ignored.");
        return false;
    }
    signedIn = account->getSignInState() == QarnUnified::SIGNED_IN;
    return true;
}

// The message is kept before the host is asked to sign out, so that a host that reports
// the sign-out from within that request finds the right one.
void LogoutListener::HandleForcedLogout(int reason) {
    bool signedIn = false;
    if (m_runtime == nullptr || !IsSignedIn(signedIn)) {
        return;
    }
    // A callback that arrives when the user is no longer signed in must not start another sign-out
    // or replace the message.
    if (!signedIn) {
        HostLog({m_runtime, LogLevel::Trace, "LogoutListener::OnForcedLogout"},
                L"Not logged in, ignoring force logout");
        return;
    }
    HostLog({m_runtime, LogLevel::Trace, "LogoutListener::OnForcedLogout"}, L"Forced logout: reason ",
            ForcedLogoutReasonName(reason));
    com::ComPtr<IHubHost> hubHost;
    // The result code is not used; the pointer test below decides whether the host offers the
    // interface.
    m_runtime->QueryInterface(IHubHost::iid, hubHost.ReleaseAndGetVoidAddressOf());
    if (!hubHost) {
        HostLog({m_runtime, LogLevel::Error, "LogoutListener::OnForcedLogout"},
                L"Hub events interface is NULL; the forced logout is ignored.");
        return;
    }
    // Set only once the hub interface is at hand, so that a logout that could not be requested is
    // not reported as forced.
    m_forced = true;
    m_message =
        VEXALocalizationHelper::GetLocalizedCString(PluginModule::Instance(), ForcedLogoutMessageId(reason));
    hubHost->SignOutHub(m_hubId);
    m_runtime->SignOutCompleted();
}
