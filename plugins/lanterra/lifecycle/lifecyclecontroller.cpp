// LifecycleController: creation, start and stop, the life cycle's state and the retry
// step. The screens are in lifecyclecontroller_screens.cpp, the errors in
// lifecyclecontroller_errors.cpp.

#include "lifecycle/lifecyclecontroller.h"

#include "common/hostlog.h"
#include "common/uithreaddispatch.h"
#include "lifecycle/ilifecyclecontrollerobserver.h"
#include "lifecycle/lifecycleframeworkcallbacks.h"
#include "lifecycle/lifecyclestatename.h"
#include "lifecycle/lifecycleview.h"
#include "lifecycle/screenlook.h"

using QarnUnified::LifeCycleStateEnum::LifeCycleState;

// Builds the view from the frame and bundles the services for the screens. Any missing part gives
// an empty result, except the hub window, which is not checked and may be empty. The checks must
// stay ahead of the moves into the inputs, which empty the parameters. The controller comes back
// idle: nothing is subscribed until Start.
std::shared_ptr<LifecycleController> LifecycleController::Create(
    IPluginRuntime* runtime, const std::shared_ptr<IVisualWindow>& signInFrame,
    std::shared_ptr<QarnUnified::SystemService> system, std::shared_ptr<QarnUnified::ConfigService> config,
    std::shared_ptr<QarnUnified::ContactService> contact,
    std::shared_ptr<Resource::IResourceLoader> resourceLoader, std::shared_ptr<IBambi> bambi,
    std::shared_ptr<CHubWindow> hubWindow, std::shared_ptr<ILifecycleScreenFactory> screens) {
    std::shared_ptr<ILifecycleView> view = LifecycleView::Create(signInFrame);
    if (!view || !system || !config || !contact || !resourceLoader || runtime == nullptr || !bambi ||
        !screens) {
        return nullptr;
    }
    ScreenInputs inputs{runtime,
                        std::move(system),
                        std::move(config),
                        std::move(contact),
                        std::move(resourceLoader),
                        std::move(bambi),
                        std::move(hubWindow),
                        pluginutils::QuelvoLogger::CreateInstance(runtime)};
    return std::make_shared<LifecycleController>(std::move(view), std::move(inputs), std::move(screens));
}

// Only stores its parts. Subscriptions and callbacks need weak_from_this, which is still empty
// during construction, so they wait for Start.
LifecycleController::LifecycleController(std::shared_ptr<ILifecycleView> view, ScreenInputs inputs,
                                         std::shared_ptr<ILifecycleScreenFactory> screens)
    : m_lifecycleView(std::move(view)), m_inputs(std::move(inputs)), m_screens(std::move(screens)) {}

// The controller, going with the plug-in object, ends the life cycle it started and
// takes its browser back. The framework keeps the callback until its next start: the
// callback holds the controller weakly and does nothing once it has gone. A connection
// still held is only released.
LifecycleController::~LifecycleController() {
    // Start alone creates the callback part here, so an empty pointer means that the controller
    // was never started and has no life cycle to end.
    if (!m_frameworkCallbacks) {
        return;
    }
    const std::shared_ptr<QarnUnified::LifeCycle> lifeCycle = m_inputs.system->getLifeCycle();
    // The member is tested instead of calling GetBrowserController, since a screen is built on
    // first use and none should be built during destruction.
    if (m_browserController) {
        lifeCycle->setSSOBrowser(nullptr);
    }
    lifeCycle->stop();
}

// The network check comes last: its answer may come at once and start the sign-in,
// which needs the prompt callbacks, the browser's window and the framework's browser.
void LifecycleController::Start() {
    const std::shared_ptr<QarnUnified::LifeCycle> lifeCycle = m_inputs.system->getLifeCycle();
    // Must come before the prompt callbacks are added and before any StartLifeCycle, as both hand
    // this object to the framework. It needs a controller owned by a shared pointer, otherwise the
    // weak pointer is empty.
    m_frameworkCallbacks = std::make_shared<LifecycleFrameworkCallbacks>(weak_from_this());
    const std::shared_ptr<QarnUnified::LifeCycleNotifiers> notifiers = lifeCycle->getNotifiers();
    m_lifeCycleStateConnection =
        Subscribe(notifiers->getStateNotifier(), &LifecycleController::OnLifeCycleStateChanged);
    // The notifier reports changes, so the state that already holds is applied once by hand.
    // Subscribing first means that a change in between is not missed.
    OnLifeCycleStateChanged();
    m_ssoSessionStateConnection = Subscribe(notifiers->getSSOSessionStateNotifier(),
                                            &LifecycleController::OnLifeCycleSSOSessionChanged);
    m_cancelSingleSignOnConnection = Subscribe(lifeCycle->getSingleSignOn()->getCancelNotifier(),
                                               &LifecycleController::OnCancelSingleSignOnChanged);
    lifeCycle->addSSOSessionExpiryPromptCallback(m_frameworkCallbacks);
    lifeCycle->addRefreshTokenAboutToExpirePromptCallback(m_frameworkCallbacks);
    if (const std::shared_ptr<IBrowserController> browser = GetBrowserController()) {
        m_lifecycleView->Attach(browser->GetView());
        lifeCycle->setSSOBrowser(browser);
    }
    if (const std::shared_ptr<INetworkScreenController> network = GetNetworkScreenController()) {
        network->CheckNetwork();
    }
}

// Each notice reaches the controller on the UI thread, while it exists and until Stop.
SubscriptionHolder LifecycleController::Subscribe(
    const std::shared_ptr<QarnUnified::ChangeNotifier>& notifier, void (LifecycleController::*handler)()) {
    // The weak pointer keeps the connection, which the controller itself holds, from keeping the
    // controller alive in a cycle.
    return notifier->connect([self = weak_from_this(), handler] {
        DispatchToUiThread(self, [handler](LifecycleController& controller) {
            // Tested when the dispatched step runs, not when the notice arrives, so a notice sent
            // before Stop but run after it is dropped.
            if (!controller.m_stopRequested) {
                (controller.*handler)();
            }
        });
    });
}

void LifecycleController::Stop() {
    // Set first, so that notices still on their way are dropped and ReportShutdownIfStopping
    // answers true from here on. Nothing in this method ends the framework's life cycle; the
    // destructor does that.
    m_stopRequested = true;
    const std::shared_ptr<QarnUnified::LifeCycle> lifeCycle = m_inputs.system->getLifeCycle();
    lifeCycle->removeSSOSessionExpiryPromptCallback(m_frameworkCallbacks);
    lifeCycle->removeRefreshTokenAboutToExpirePromptCallback(m_frameworkCallbacks);
    DisconnectSubscription(m_lifeCycleStateConnection);
    DisconnectSubscription(m_ssoSessionStateConnection);
    DisconnectSubscription(m_cancelSingleSignOnConnection);
    const LifeCycleState state = CurrentState();
    // In these two states shutdown is reported at once. In any other state the report is left to a
    // later ReportShutdownIfStopping, for example from a retry.
    if (state == QarnUnified::LifeCycleStateEnum::SIGNEDOUT ||
        state == QarnUnified::LifeCycleStateEnum::BROWSER_DISPLAYED) {
        NotifyShutdown();
    }
    HostLog({m_inputs.runtime, LogLevel::Trace, "LifecycleController::Stop"},
            L"Exit Stopping LifecycleController");
}

void LifecycleController::NotifyShutdown() {
    HostLog({m_inputs.runtime, LogLevel::Trace, "LifecycleController::NotifyShutdown"},
            L"Tell the plugin it is ready to be destroyed.");
    Notify(&ILifecycleControllerObserver::OnReadyForShutdown);
}

// Guard for steps that would carry the sign-in on: true tells the caller to return without doing
// its work. Each call while stopping notifies the observers again, so they may hear of the
// shutdown more than once.
bool LifecycleController::ReportShutdownIfStopping() {
    if (m_stopRequested) {
        NotifyShutdown();
    }
    return m_stopRequested;
}

// The framework gets the callback part with every start.
void LifecycleController::StartLifeCycle() {
    HostLog({m_inputs.runtime, LogLevel::Trace, "LifecycleController::StartLifeCycle"},
            L"Starting Lifecycle");
    m_inputs.system->getLifeCycle()->start(m_frameworkCallbacks);
    HostLog({m_inputs.runtime, LogLevel::Trace, "LifecycleController::StartLifeCycle"},
            L"Exit Starting Lifecycle");
}

// Ends the framework's life cycle but not the controller: the subscriptions stay and
// m_stopRequested is untouched, so later state changes are still handled and StartLifeCycle can
// follow. Stop is the one that ends the subscriptions.
void LifecycleController::StopLifeCycle() {
    HostLog({m_inputs.runtime, LogLevel::Trace, "LifecycleController::StopLifeCycle"}, L"Stopping Lifecycle");
    m_inputs.system->getLifeCycle()->stop();
    HostLog({m_inputs.runtime, LogLevel::Trace, "LifecycleController::StopLifeCycle"},
            L"Exiting Stop Lifecycle");
}

// Only passes the request on. The observers are told nothing here; they hear from
// OnCancelSingleSignOnChanged when the cancel notifier fires.
void LifecycleController::CancelSingleSignOn() {
    HostLog({m_inputs.runtime, LogLevel::Trace, "LifecycleController::CancelSingleSignOn"},
            L"Cancelling SingleSignOn");
    m_inputs.system->getLifeCycle()->cancelSingleSignOn();
}

void LifecycleController::OnSwitchedToHubView() {
    // An empty screen stands for the hub view, so this sets m_isInHubView and applies the look
    // again.
    ShowScreen(nullptr, false);
    if (m_inputs.config) {
        m_inputs.config->setConfigValue(L"PRTSignedIn", L"TRUE");
    }
}

void LifecycleController::OnCancelSingleSignOnChanged() {
    if (m_inputs.system->getLifeCycle()->getSingleSignOn()->isCancelled()) {
        Notify(&ILifecycleControllerObserver::OnSingleSignOnBrowserDisplayed);
    } else {
        Notify(&ILifecycleControllerObserver::OnSingleSignOnBrowserHidden);
    }
}

void LifecycleController::ShowScreen(std::shared_ptr<IView> screen, bool hideCurrent) {
    // Read before the move below, which leaves the parameter empty and would make every screen
    // look like the hub view.
    const bool none = screen == nullptr;
    m_lifecycleView->SwitchTo(std::move(screen), hideCurrent);
    m_isInHubView = none;
    // The life-cycle state may be the same, but the look also depends on m_isInHubView and goes to
    // the screen shown now. The switch and the flag must therefore come first; otherwise the
    // previous screen would get the busy or ready look.
    OnLifeCycleStateChanged();
}

LifeCycleState LifecycleController::CurrentState() const {
    // Asked of the framework each time and not cached, so a notice that is handled late acts on
    // the state of that moment, not on the one that caused it.
    return m_inputs.system->getLifeCycle()->getState();
}

// Runs for a state notice, once in Start, and after each ShowScreen, so it must bear being
// repeated with an unchanged state.
void LifecycleController::OnLifeCycleStateChanged() {
    const LifeCycleState state = CurrentState();
    HostLog({m_inputs.runtime, LogLevel::Trace, "LifecycleController::OnLifeCycleStateChanged"},
            L"LifeCycleState changed: ", LifeCycleStateToString(state), L", IsInHubView: ", m_isInHubView);
    switch (ScreenLookFor(m_isInHubView, state)) {
        case ScreenLook::Busy:
            m_lifecycleView->SetBusy();
            break;
        case ScreenLook::Ready:
            // Undoes the DisableHostWindow of OnRetryPressed. The Busy branch does not touch the
            // frame, so a disabled frame stays disabled through it.
            m_lifecycleView->EnableHostWindow();
            m_lifecycleView->SetReady();
            break;
        case ScreenLook::Unchanged:
            break;
    }
    // Both progress screens get the state whichever screen is shown, even when the look is
    // unchanged; a screen that does not exist is skipped.
    if (const std::shared_ptr<ISpinnerScreenController> spinner = GetSpinnerScreenController()) {
        spinner->ShowProgressState(state);
    }
    if (const std::shared_ptr<IEmailScreenController> email = GetEmailScreenController()) {
        email->ShowProgressState(state);
    }
}

// The sign-in frame is enabled again by the state's look once the framework is idle.
void LifecycleController::OnRetryPressed() {
    // With a stop pending, a retry must not start a new life cycle; it reports the shutdown
    // instead.
    if (ReportShutdownIfStopping()) {
        return;
    }
    m_lifecycleView->DisableHostWindow();
    // Comes before the start, so that state changes caused by the start find the spinner as the
    // current screen.
    ShowSpinnerScreen();
    StartLifeCycle();
}

void LifecycleController::OnNoNetworkAvailable() {
    // An earlier retry may have left the frame disabled, and the network screen could not be used
    // in it.
    m_lifecycleView->EnableHostWindow();
    if (const std::shared_ptr<INetworkScreenController> network = GetNetworkScreenController()) {
        ShowScreen(network->GetView(), false);
    }
    // Sent even when there is no network screen to show.
    Notify(&ILifecycleControllerObserver::OnNetworkUnavailable);
}

// Without a spinner screen the current screen simply stays, and OnRetryPressed still goes on to
// start the life cycle.
void LifecycleController::ShowSpinnerScreen() {
    if (const std::shared_ptr<ISpinnerScreenController> spinner = GetSpinnerScreenController()) {
        ShowScreen(spinner->GetView(), false);
    }
}
