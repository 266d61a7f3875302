// LifecycleController: the screens, each built by the screen factory on first use and
// kept; the controller observes nine of them, each through one entry.

#include "common/hostlog.h"
#include "lifecycle/lifecyclecontroller.h"
#include "signin/sso/issosigninscreenview.h"

// The cache is a reference to the caller's own member, so the build's result lands there and the
// next call hands out the same object. The name serves the log text alone.
template <class Screen, class Build>
std::shared_ptr<Screen> LifecycleController::GetScreen(std::shared_ptr<Screen>& cache, const char* name,
                                                       Build build) {
    if (!cache) {
        cache = build();
    }
    // A build that gave nothing leaves the member empty, so the next call tries again. The caller
    // then gets an empty pointer and has to test it before use.
    if (!cache) {
        HostLog({m_inputs.runtime, LogLevel::Trace, "LifecycleController::GetScreen"}, L"There is no ", name,
                L" screen yet.");
    }
    return cache;
}

// The controller is registered once, when the screen is built, through the observer
// part named; that one entry also carries the screen's other reports.
template <class ObserverPart, class Screen, class Build>
std::shared_ptr<Screen> LifecycleController::GetObservedScreen(std::shared_ptr<Screen>& cache,
                                                               const char* name, Build build) {
    // Noted before GetScreen fills the member, because afterwards a fresh screen and a kept one
    // look alike.
    const bool built = cache != nullptr;
    GetScreen(cache, name, build);
    // Registers only on the step from empty to filled. After a build that gave nothing the member
    // is still empty, so a later build that succeeds is observed as well. shared_from_this needs a
    // controller already held by a shared_ptr, so no observed screen can be fetched from the
    // constructor.
    if (cache && !built) {
        AddObserverAs<ObserverPart>(*cache, shared_from_this());
    }
    return cache;
}

std::shared_ptr<IBrowserController> LifecycleController::GetBrowserController() {
    // The lambda may capture this because it runs, if at all, before the getter returns; it is not
    // stored.
    return GetObservedScreen<IBrowserControllerObserver>(
        m_browserController, "browser", [this] { return m_screens->CreateBrowser(m_inputs); });
}

std::shared_ptr<IEmailScreenController> LifecycleController::GetEmailScreenController() {
    return GetObservedScreen<IEmailScreenControllerOberver>(
        m_emailScreenController, "e-mail", [this] { return m_screens->CreateEmailScreen(m_inputs); });
}

std::shared_ptr<ICheckEmailController> LifecycleController::GetCheckEmailController() {
    return GetObservedScreen<ICheckEmailControllerOberver>(
        m_checkEmailController, "check-your-e-mail",
        [this] { return m_screens->CreateCheckEmailScreen(m_inputs); });
}

// Plain GetScreen: the controller does not register itself with this screen.
std::shared_ptr<ISpinnerScreenController> LifecycleController::GetSpinnerScreenController() {
    return GetScreen(m_spinnerScreenController, "progress",
                     [this] { return m_screens->CreateSpinnerScreen(m_inputs); });
}

std::shared_ptr<INetworkScreenController> LifecycleController::GetNetworkScreenController() {
    return GetObservedScreen<INetworkScreenControllerOberver>(
        m_networkScreenController, "network-wait",
        [this] { return m_screens->CreateNetworkScreen(m_inputs); });
}

// Registered through the same observer part as the single-sign-on screen, so the reports of both
// arrive at the same controller methods.
std::shared_ptr<IAuthenticationScreenController>
LifecycleController::GetNormalAuthenticationScreenController() {
    return GetObservedScreen<IAuthenticationScreenControllerObserver>(
        m_normalAuthenticationScreenController, "user-name-and-password",
        [this] { return m_screens->CreateNormalAuthenticationScreen(m_inputs); });
}

// The reset link's text is set again each time the screen is about to be shown.
std::shared_ptr<IAuthenticationScreenController> LifecycleController::GetSSOSignInScreenController() {
    // The result can be dropped because the call fills the member, which is read from here on.
    GetObservedScreen<IAuthenticationScreenControllerObserver>(
        m_ssoSignInScreenController, "single-sign-on",
        [this] { return m_screens->CreateSSOSignInScreen(m_inputs); });
    if (!m_ssoSignInScreenController) {
        return nullptr;
    }
    // A view without the ISSOSignInScreenView part skips the link text; the screen is still
    // returned.
    if (const auto view =
            std::dynamic_pointer_cast<ISSOSignInScreenView>(m_ssoSignInScreenController->GetView())) {
        view->UpdateResetLink(m_inputs.system->isTeamMessagingMode());
    }
    return m_ssoSignInScreenController;
}

std::shared_ptr<IManualSettingsController> LifecycleController::GetManualSettingsController() {
    return GetObservedScreen<IManualSettingsControllerObserver>(
        m_manualSettingsController, "advanced-settings",
        [this] { return m_screens->CreateManualSettings(m_inputs); });
}

// The false asks for the plain confirmation, the first step of the reset.
std::shared_ptr<IResetQuelvoController> LifecycleController::GetResetQuelvoController() {
    return GetObservedScreen<IResetQuelvoControllerObserver>(
        m_resetQuelvoController, "reset", [this] { return m_screens->CreateResetQuelvo(m_inputs, false); });
}

// Kept in a member of its own: the plain confirmation is already built when its acceptance asks
// for this one, and a shared member would hand the plain one back.
std::shared_ptr<IResetQuelvoController> LifecycleController::GetResetQuelvoCertificateController() {
    return GetObservedScreen<IResetQuelvoControllerObserver>(
        m_resetQuelvoCertificateController, "certificate reset",
        [this] { return m_screens->CreateResetQuelvo(m_inputs, true); });
}

std::shared_ptr<ISessionExpiryController> LifecycleController::GetSessionExpiryController() {
    return GetScreen(m_sessionExpiryController, "session-expired",
                     [this] { return m_screens->CreateSessionExpiry(m_inputs); });
}

// The expired-session prompt also calls this just to close the warning, so the screen may be built
// without ever having been shown.
std::shared_ptr<ISessionAboutExpiryController> LifecycleController::GetSessionAboutExpiryController() {
    return GetScreen(m_sessionAboutExpiryController, "session-about-to-expire",
                     [this] { return m_screens->CreateSessionAboutExpiry(m_inputs); });
}
