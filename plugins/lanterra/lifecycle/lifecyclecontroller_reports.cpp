// LifecycleController: what the user did on a sign-in screen, and the sign-in and
// sign-out requests of the plug-in object. The screens report on the UI thread.

#include "common/hostlog.h"
#include "lifecycle/ilifecyclecontrollerobserver.h"
#include "lifecycle/lifecyclecontroller.h"
#include "plekcoreutils/stringutils.h"

// The password screen has processed the credentials: the framework signs in with them
// once its life cycle starts.
void LifecycleController::OnAuthenticationCredentialsProcessed(std::uint32_t authenticatorId) {
    HostLog({m_inputs.runtime, LogLevel::Trace, "LifecycleController::OnAuthenticationCredentialsProcessed"},
            L"Authentication Credentials for ", authenticatorId, L" are processed");
    Notify(&ILifecycleControllerObserver::OnLoginAttempted);
    StartLifeCycle();
    HostLog({m_inputs.runtime, LogLevel::Trace, "LifecycleController::OnAuthenticationCredentialsProcessed"},
            L"Exit OnAuthenticationCredentialsProcessed");
}

// Signing in as another user than the stored one needs a reset first: the plain reset
// confirmation is offered.
void LifecycleController::OnVerifiedUsernameChanged(const std::wstring& userName) {
    HostLog({m_inputs.runtime, LogLevel::Info, "LifecycleController::OnVerifiedUsernameChanged"},
            L" newUsername = ", userName);
    OnResetQuelvoRequested();
}

void LifecycleController::OnManualConnectionSettingsRequested() {
    HostLog({m_inputs.runtime, LogLevel::Trace, "LifecycleController::OnManualConnectionSettingsRequested"},
            L"Show manual settings");
    if (const std::shared_ptr<IManualSettingsController> settings = GetManualSettingsController()) {
        m_lifecycleView->ShowModal(settings->GetView());
    }
    HostLog({m_inputs.runtime, LogLevel::Trace, "LifecycleController::OnManualConnectionSettingsRequested"},
            L"Exit OnManualConnectionSettingsRequested");
}

void LifecycleController::OnMessagePressed() { OnManualConnectionSettingsRequested(); }

void LifecycleController::OnEmailEntered(const std::wstring& email) {
    HostLog({m_inputs.runtime, LogLevel::Trace, "LifecycleController::OnEmailEntered"},
            L"Clearing credentials and setting new email address.");
    m_inputs.system->clearCredentialsAndSetEmailAddress(PlekCoreUtils::toString(email));
    m_lifecycleView->HideMessage();
    StartLifeCycle();
}

void LifecycleController::OnResetButtonPressed() { OnResetQuelvoRequested(); }

void LifecycleController::OnManualConnectionSettingsApplied() {
    m_lifecycleView->HideMessage();
    StartLifeCycle();
}

void LifecycleController::OnManualConnectionSettingsDismissed() {
    HostLog({m_inputs.runtime, LogLevel::Info, "LifecycleController::OnManualConnectionSettingsDismissed"},
            L"Advanced settings dismissed.");
}

void LifecycleController::OnSignInButtonPressed() {
    StartLifeCycle();
    ShowSpinnerScreen();
}

void LifecycleController::OnManualSettingsPressed() {
    HostLog({m_inputs.runtime, LogLevel::Info, "LifecycleController::OnManualSettingsPressed"},
            L"Manual settings pressed.");
}

void LifecycleController::OnSSOViewDisplayed() {
    HostLog({m_inputs.runtime, LogLevel::Info, "LifecycleController::OnSSOViewDisplayed"},
            L"Single sign-on screen shown.");
}

void LifecycleController::OnSignInRequested() {
    if (const std::shared_ptr<IAuthenticationScreenController> screen =
            GetNormalAuthenticationScreenController()) {
        screen->ProcessCurrentAuthenticationCredentials();
    }
}

// The hub window's own sign-out work is done by the plug-in object before it asks.
void LifecycleController::OnSignOutRequested() {
    ShowSpinnerScreen();
    StopLifeCycle();
    if (SignOutDeletesCookies()) {
        if (const std::shared_ptr<IBrowserController> browser = GetBrowserController()) {
            browser->DeleteCookies({});
        }
    }
}

// The browser's cookies go when the provider signed the user in through the browser,
// unless the client skips its network check.
bool LifecycleController::SignOutDeletesCookies() const {
    const int providerKey = m_inputs.system->getLifeCycle()->getSignInProviderKey();
    const std::shared_ptr<QarnUnified::SignInProvider> provider =
        m_inputs.system->getSignInProvider(providerKey);
    return provider && provider->usesBrowserSignIn() && !m_inputs.system->isNetworkCheckSkipped();
}

// The reason is shown on the next user-name-and-password screen, once.
void LifecycleController::OnForcedSignOutRequested(const std::wstring& reason) {
    HostLog({m_inputs.runtime, LogLevel::Info, "LifecycleController::OnForcedSignOutRequested"},
            L" strReason = ", reason);
    m_pendingMessage = reason;
    OnSignOutRequested();
}
