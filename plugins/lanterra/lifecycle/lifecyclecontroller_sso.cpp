// LifecycleController: single sign-on and the session. The framework's request for the
// browser, where the browser is shown when the framework shows or hides it (a screen
// of the sign-in frame before sign-in, beside the hub after it), the host's notice of
// the session state, and the two session prompts with the renewal and refresh of the
// session.

#include "com/comptr.h"
#include "common/hostlog.h"
#include "common/uithreaddispatch.h"
#include "host/ssosessionhost.h"
#include "lifecycle/browserplacement.h"
#include "lifecycle/lifecyclecontroller.h"
#include "quelvoutils/stringutils.h"

namespace {

// The session state of which the host is told.
constexpr int kSessionStateToldToHost = 1;

}  // namespace

// The browser's window is made under the sign-in frame, the spinner waits for the
// framework to show the browser, and the framework gets the browser again before it
// starts over.
void LifecycleController::OnSSOBrowserRequired() {
    if (ReportShutdownIfStopping()) {
        HostLog({m_inputs.runtime, LogLevel::Trace, "LifecycleController::OnSSOBrowserRequired"},
                L"Exiting OnSSOBrowserRequired");
        return;
    }
    HostLog({m_inputs.runtime, LogLevel::Trace, "LifecycleController::OnSSOBrowserRequired"},
            L"Entering OnSSOBrowserRequired");
    const std::shared_ptr<IBrowserController> browser = GetBrowserController();
    if (browser) {
        m_lifecycleView->Attach(browser->GetView());
    }
    ShowSpinnerScreen();
    if (browser) {
        m_inputs.system->getLifeCycle()->setSSOBrowser(browser);
    }
    StartLifeCycle();
    HostLog({m_inputs.runtime, LogLevel::Trace, "LifecycleController::OnSSOBrowserRequired"},
            L"Exiting OnSSOBrowserRequired");
}

// The browser controller reports on the thread on which the framework called it.
void LifecycleController::OnBrowserRenderRequirementChanged(bool isRenderRequired) {
    DispatchToUiThread(weak_from_this(), [isRenderRequired](LifecycleController& controller) {
        controller.PlaceBrowser(isRenderRequired);
    });
}

void LifecycleController::PlaceBrowser(bool isRenderRequired) {
    if (m_stopRequested) {
        return;
    }
    HostLog({m_inputs.runtime, LogLevel::Info, "LifecycleController::OnBrowserRenderRequirementChanged"},
            L" isRenderRequired = ", quelvoutils::toWideString(isRenderRequired));
    const std::shared_ptr<IBrowserController> browser = GetBrowserController();
    if (!browser) {
        return;
    }
    const std::shared_ptr<IView> view = browser->GetView();
    switch (BrowserPlacementFor(m_isInHubView, isRenderRequired, view->IsExternalWindowAbsent())) {
        case BrowserPlacement::ReplaceScreen:
            ShowScreen(view, true);
            break;
        case BrowserPlacement::ReplaceWithSpinner:
            if (const std::shared_ptr<ISpinnerScreenController> spinner = GetSpinnerScreenController()) {
                ShowScreen(spinner->GetView(), true);
            }
            break;
        case BrowserPlacement::BesideHub:
            m_lifecycleView->SwitchTo(view, false);
            break;
        case BrowserPlacement::NoneBesideHub:
            m_lifecycleView->SwitchTo(nullptr, false);
            break;
        case BrowserPlacement::DetachFromHub:
            m_lifecycleView->Detach(view);
            break;
    }
}

void LifecycleController::OnLifeCycleSSOSessionChanged() {
    const int state = m_inputs.system->getLifeCycle()->getSSOSessionState();
    HostLog({m_inputs.runtime, LogLevel::Trace, "LifecycleController::OnLifeCycleSSOSessionChanged"},
            L"SingleSignOnSessionState changed: ", state);
    if (state != kSessionStateToldToHost) {
        return;
    }
    com::ComPtr<ISSOSessionHost> host;
    m_inputs.runtime->QueryInterface(ISSOSessionHost::iid, host.ReleaseAndGetVoidAddressOf());
    if (host) {
        host->Notify();
    }
}

// The expired session replaces a prompt that it is about to expire. A prompt asked for
// before Stop and still queued then is not shown.
void LifecycleController::OnSSOSessionExpiryPromptRequired() {
    if (m_stopRequested) {
        return;
    }
    HostLog({m_inputs.runtime, LogLevel::Trace, "LifecycleController::OnSSOSessionExpiryPromptRequired"},
            L"OnSSOSessionExpiryPromptRequired");
    if (const std::shared_ptr<ISessionAboutExpiryController> expiring = GetSessionAboutExpiryController()) {
        expiring->Close();
    }
    if (const std::shared_ptr<ISessionExpiryController> expired = GetSessionExpiryController()) {
        m_lifecycleView->ShowModal(expired->GetView());
    }
}

// An open prompt of the expired session stays.
void LifecycleController::OnRefreshTokenAboutToExpirePromptRequired() {
    if (m_stopRequested) {
        return;
    }
    HostLog(
        {m_inputs.runtime, LogLevel::Trace, "LifecycleController::OnRefreshTokenAboutToExpirePromptRequired"},
        L"onRefreshTokenAboutToExpirePromptRequired");
    if (const std::shared_ptr<ISessionAboutExpiryController> expiring = GetSessionAboutExpiryController()) {
        m_lifecycleView->ShowModal(expiring->GetView());
    }
}

void LifecycleController::RenewSSOSessionRequested() {
    if (const std::shared_ptr<ISessionExpiryController> expired = GetSessionExpiryController()) {
        expired->Close();
        expired->RenewSSOSession();
    }
}

void LifecycleController::RefreshOAuthSessionRequested() {
    if (const std::shared_ptr<ISessionAboutExpiryController> expiring = GetSessionAboutExpiryController()) {
        expiring->RefreshOAuthSession();
    }
}
