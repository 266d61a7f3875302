#pragma once
// The sign-in state machine of the hub window. It starts the framework's life cycle,
// follows its state, shows one sign-in screen at a time in the life-cycle view (marked
// busy or ready by the state), shows the framework's errors as banner messages and
// reports what happens to its observers (ILifecycleControllerObserver: the adapter).
// The screens are built on first use by the screen factory and kept.
//
// Threads: the plug-in object calls it on the UI thread. What it registers with the
// framework (the notifier subscriptions and LifecycleFrameworkCallbacks) holds it
// weakly and posts each call to the UI queue through the dispatch helper, so every
// operation runs there, and nothing runs once the controller is gone.
//
// Stop leaves the framework's life cycle running: the shutdown is reported at once when
// the framework is signed out or shows the browser, and otherwise by each later request
// of the framework, which then does nothing else. The subscriptions end at Stop and a
// notice still queued then does nothing.

#include <memory>
#include <string>

#include "browser/ibrowsercontrollerobserver.h"
#include "common/subscription.h"
#include "lifecycle/ilifecyclecontroller.h"
#include "lifecycle/ilifecyclescreenfactory.h"
#include "lifecycle/ilifecycleview.h"
#include "qarn/lifecycle.h"
#include "signin/advancedsettings/imanualsettingscontrollerobserver.h"
#include "signin/email/icheckemailcontrolleroberver.h"
#include "signin/email/iemailscreencontrolleroberver.h"
#include "signin/iauthenticationscreencontrollerobserver.h"
#include "signin/networkwait/inetworkscreencontrolleroberver.h"
#include "signin/observableobject.h"
#include "signin/prompts/iresetquelvocontrollerobserver.h"
#include "signin/sso/issosigninscreenviewoberver.h"

class LifecycleFrameworkCallbacks;

class LifecycleController final : public ILifecycleController,
                                  public IAuthenticationScreenControllerObserver,
                                  public IEmailScreenControllerOberver,
                                  public ICheckEmailControllerOberver,
                                  public INetworkScreenControllerOberver,
                                  public IManualSettingsControllerObserver,
                                  public IResetQuelvoControllerObserver,
                                  public IBrowserControllerObserver,
                                  public ISSOSignInScreenViewOberver,
                                  public ObservableObject,
                                  public std::enable_shared_from_this<LifecycleController> {
public:
    // Empty unless the frame gives a view and the runtime, the system, configuration and
    // contact services, the resource loader, the broker and the screen factory are
    // there; the hub window may be empty. Nothing is subscribed yet.
    static std::shared_ptr<LifecycleController> Create(
        IPluginRuntime* runtime, const std::shared_ptr<IVisualWindow>& signInFrame,
        std::shared_ptr<QarnUnified::SystemService> system,
        std::shared_ptr<QarnUnified::ConfigService> config,
        std::shared_ptr<QarnUnified::ContactService> contact,
        std::shared_ptr<Resource::IResourceLoader> resourceLoader, std::shared_ptr<IBambi> bambi,
        std::shared_ptr<CHubWindow> hubWindow, std::shared_ptr<ILifecycleScreenFactory> screens);

    LifecycleController(std::shared_ptr<ILifecycleView> view, ScreenInputs inputs,
                        std::shared_ptr<ILifecycleScreenFactory> screens);
    ~LifecycleController() override;

    // ILifecycleController
    void Start() override;
    void Stop() override;
    void CancelSingleSignOn() override;
    void RenewSSOSessionRequested() override;
    void OnSignInRequested() override;
    void OnSignOutRequested() override;
    void OnForcedSignOutRequested(const std::wstring& reason) override;
    void OnResetQuelvoRequested() override;
    void OnSwitchedToHubView() override;
    void SetResetPending(bool pending) override { m_resetPending = pending; }
    void SetSecurePhoneCertificatePresent(bool present) override {
        m_securePhoneCertificatePresent = present;
    }
    std::shared_ptr<ILifecycleView> GetView() override { return m_lifecycleView; }

    // No caller yet: asks the framework to refresh the session.
    virtual void RefreshOAuthSessionRequested();
    // The cancel-single-sign-on notifier's target.
    virtual void OnCancelSingleSignOnChanged();

    // IBrowserControllerObserver: from any thread; the browser is placed on the UI
    // thread, unless Stop was asked for by then (lifecyclecontroller_sso.cpp).
    void OnBrowserRenderRequirementChanged(bool isRenderRequired) override;
    // The framework's session prompts, from LifecycleFrameworkCallbacks on the UI thread;
    // none is shown after Stop.
    void OnSSOSessionExpiryPromptRequired();
    void OnRefreshTokenAboutToExpirePromptRequired();

    // ICheckEmailControllerOberver and the network screen's answers: the retry step.
    void OnRetryPressed() override;
    void OnCancelConnect() override { OnRetryPressed(); }
    void OnNetworkAvailable() override { OnRetryPressed(); }
    void OnNoNetworkAvailable() override;

    // The answers of the reset prompts (lifecyclecontroller_reset.cpp).
    void OnResetQuelvoAccepted() override;
    void OnResetQuelvoDismissed() override;
    void OnKeepSecurePhoneCertificateResetQuelvoAccepted() override;
    void OnRemoveSecurePhoneCertificateResetQuelvoAccepted() override;

    // What the user did on a screen (lifecyclecontroller_reports.cpp), the advanced
    // settings' answers among them. OnMessagePressed
    // is the e-mail screen's "Advanced settings" link, OnResetButtonPressed the reset
    // link of the single-sign-on screen and "Switch Account" of the check-your-e-mail
    // screen.
    void OnManualConnectionSettingsApplied() override;
    void OnManualConnectionSettingsDismissed() override;
    void OnMessagePressed() override;
    void OnAuthenticationCredentialsProcessed(std::uint32_t authenticatorId) override;
    void OnVerifiedUsernameChanged(const std::wstring& userName) override;
    void OnManualConnectionSettingsRequested() override;
    void OnEmailEntered(const std::wstring& email) override;
    void OnResetButtonPressed() override;
    void OnSignInButtonPressed() override;
    void OnManualSettingsPressed() override;
    void OnSSOViewDisplayed() override;

    // The framework's requests, from LifecycleFrameworkCallbacks on the UI thread.
    void OnSignedIn();
    void OnSSOBrowserRequired();
    void OnUserProfileEmailAddressRequired(const QarnUnified::ServiceEventList& errors);
    void OnCredentialsRequired(std::uint32_t authenticatorId, const QarnUnified::ServiceEventList& errors);
    void OnSignInRequired(const QarnUnified::ServiceEventList& errors);

    // Re-reads the framework's state and gives the current screen its look; the spinner
    // and e-mail screens hear the state too.
    void OnLifeCycleStateChanged();
    void OnLifeCycleSSOSessionChanged();

    // Shows the first error's text as an error banner on the current screen, followed
    // by the set-up text given for its code and by the reset hint when the framework
    // advises a reset.
    void DisplayError(const QarnUnified::ServiceEventList& errors, const std::wstring& setupText = {});
    // The banner kind of the sign-in-required message; the list is not empty.
    static int GetSignInMessageType(const QarnUnified::ServiceEventList& errors);
    static bool IsResetHintNeeded(const std::shared_ptr<QarnUnified::SystemService>& system,
                                  const QarnUnified::ServiceEventList& errors);

    // The screens, built on first use and kept; empty while the factory gives none.
    std::shared_ptr<IBrowserController> GetBrowserController();
    std::shared_ptr<IEmailScreenController> GetEmailScreenController();
    std::shared_ptr<ICheckEmailController> GetCheckEmailController();
    std::shared_ptr<ISpinnerScreenController> GetSpinnerScreenController();
    std::shared_ptr<INetworkScreenController> GetNetworkScreenController();
    std::shared_ptr<IAuthenticationScreenController> GetNormalAuthenticationScreenController();
    std::shared_ptr<IAuthenticationScreenController> GetSSOSignInScreenController();
    std::shared_ptr<IManualSettingsController> GetManualSettingsController();
    std::shared_ptr<IResetQuelvoController> GetResetQuelvoController();
    std::shared_ptr<IResetQuelvoController> GetResetQuelvoCertificateController();
    std::shared_ptr<ISessionExpiryController> GetSessionExpiryController();
    std::shared_ptr<ISessionAboutExpiryController> GetSessionAboutExpiryController();
    // Raises the hub window and shows the e-mail screen.
    void ShowEmailScreen();

private:
    void StartLifeCycle();
    void StopLifeCycle();
    void NotifyShutdown();
    // True, after reporting the shutdown, once Stop was asked for.
    bool ReportShutdownIfStopping();
    void ShowScreen(std::shared_ptr<IView> screen, bool hideCurrent);
    void ShowSpinnerScreen();
    void PlaceBrowser(bool isRenderRequired);
    QarnUnified::LifeCycleStateEnum::LifeCycleState CurrentState() const;
    // The framework's requests, once the stop check has passed.
    void ShowSignedIn();
    void AskForEmailAddress(const QarnUnified::ServiceEventList& errors);
    void AskForCredentials(std::uint32_t authenticatorId, const QarnUnified::ServiceEventList& errors);
    void AskToSignInAgain(const QarnUnified::ServiceEventList& errors);
    // The error banner's text for the list; empty when there is nothing to show.
    std::wstring ErrorText(const QarnUnified::ServiceEventList& errors, const std::wstring& setupText) const;
    // Whether the browser's cookies go at sign-out.
    bool SignOutDeletesCookies() const;
    // The reset flow: the two prompts, a reset kept for the next sign-in request, and
    // the framework's reset with the UI log's purge.
    void ShowResetQuelvoDialog();
    void ShowResetLSCDialog();
    void RunPendingReset();
    void RequestResetData(bool keepCertificate);
    SubscriptionHolder Subscribe(const std::shared_ptr<QarnUnified::ChangeNotifier>& notifier,
                                 void (LifecycleController::*handler)());
    template <class Screen, class Build>
    std::shared_ptr<Screen> GetScreen(std::shared_ptr<Screen>& cache, const char* name, Build build);
    template <class ObserverPart, class Screen, class Build>
    std::shared_ptr<Screen> GetObservedScreen(std::shared_ptr<Screen>& cache, const char* name, Build build);

    std::shared_ptr<ILifecycleView> m_lifecycleView;
    std::shared_ptr<IBrowserController> m_browserController;
    std::shared_ptr<IEmailScreenController> m_emailScreenController;
    std::shared_ptr<ICheckEmailController> m_checkEmailController;
    std::shared_ptr<ISpinnerScreenController> m_spinnerScreenController;
    std::shared_ptr<INetworkScreenController> m_networkScreenController;
    std::shared_ptr<IAuthenticationScreenController> m_normalAuthenticationScreenController;
    std::shared_ptr<IAuthenticationScreenController> m_ssoSignInScreenController;
    std::shared_ptr<IManualSettingsController> m_manualSettingsController;
    std::shared_ptr<IResetQuelvoController> m_resetQuelvoController;
    std::shared_ptr<IResetQuelvoController> m_resetQuelvoCertificateController;
    std::shared_ptr<ISessionExpiryController> m_sessionExpiryController;
    std::shared_ptr<ISessionAboutExpiryController> m_sessionAboutExpiryController;
    std::wstring m_pendingMessage;
    bool m_isInHubView = false;
    bool m_stopRequested = false;
    ScreenInputs m_inputs;  // the services, loader, runtime, logger, broker and hub window
    std::shared_ptr<ILifecycleScreenFactory> m_screens;
    std::shared_ptr<LifecycleFrameworkCallbacks> m_frameworkCallbacks;
    bool m_resetPending = false;
    bool m_securePhoneCertificatePresent = false;
    SubscriptionHolder m_lifeCycleStateConnection;
    SubscriptionHolder m_ssoSessionStateConnection;
    SubscriptionHolder m_cancelSingleSignOnConnection;
};
