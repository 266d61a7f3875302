// LifecycleController: the framework's requests of the sign-in life cycle. Each one,
// once Stop was asked for, only reports the shutdown (the request to sign in again still
// runs a pending reset); otherwise it shows the screen the request asks for and the
// errors of the last attempt on it.

#include <algorithm>
#include <iterator>

#include "com/bstrholder.h"
#include "common/hostlog.h"
#include "lifecycle/bannertexts.h"
#include "lifecycle/ilifecyclecontrollerobserver.h"
#include "lifecycle/lifecyclecontroller.h"
#include "lifecycle/signinerrorscan.h"
#include "text/resourcestrings.h"

namespace {

constexpr UINT kSetupText = 195;
constexpr int kSetupCodes[] = {1001, 1005};

bool HasErrors(const QarnUnified::ServiceEventList& errors) { return errors && !errors->empty(); }

const QarnUnified::ServiceEvent* FirstError(const QarnUnified::ServiceEventList& errors) {
    return HasErrors(errors) ? errors->front().get() : nullptr;
}

bool AsksForSetup(const QarnUnified::ServiceEventList& errors) {
    const QarnUnified::ServiceEvent* first = FirstError(errors);
    return first != nullptr && std::ranges::find(kSetupCodes, first->getCode()) != std::end(kSetupCodes);
}

}  // namespace

// A sign-in that succeeds forgets a reset kept for the next sign-in request, so that it
// never runs unasked in a later session.
void LifecycleController::OnSignedIn() {
    m_resetPending = false;
    if (ReportShutdownIfStopping()) {
        return;
    }
    ShowSignedIn();
}

void LifecycleController::ShowSignedIn() {
    ShowSpinnerScreen();
    if (!m_inputs.system->getSignInReportFlag()) {
        m_inputs.runtime->NotifySignedIn(com::Bstr(L"True").Get());
    }
    Notify(&ILifecycleControllerObserver::OnLoginSuccess);
}

void LifecycleController::OnUserProfileEmailAddressRequired(const QarnUnified::ServiceEventList& errors) {
    if (!ReportShutdownIfStopping()) {
        AskForEmailAddress(errors);
    }
    HostLog({m_inputs.runtime, LogLevel::Trace, "LifecycleController::OnUserProfileEmailAddressRequired"},
            L"Exit OnUserProfileEmailAddressRequired");
}

// The set-up text prepared for the codes 1001 and 1005 follows the error's own text in
// the banner, and stands alone when the error has none.
void LifecycleController::AskForEmailAddress(const QarnUnified::ServiceEventList& errors) {
    HostLog({m_inputs.runtime, LogLevel::Trace, "LifecycleController::OnUserProfileEmailAddressRequired"},
            L"Entering OnUserProfileEmailAddressRequired");
    ShowEmailScreen();
    if (const std::shared_ptr<IEmailScreenController> email = GetEmailScreenController()) {
        email->FillEmailAddress();
    }
    if (HasErrors(errors)) {
        DisplayError(errors, AsksForSetup(errors) ? GetResourceString(kSetupText, {}, m_inputs.resourceLoader)
                                                  : std::wstring());
    }
}

void LifecycleController::ShowEmailScreen() {
    Notify(&ILifecycleControllerObserver::OnRestoreHubRequested);
    if (const std::shared_ptr<IEmailScreenController> email = GetEmailScreenController()) {
        ShowScreen(email->GetView(), false);
    }
}

void LifecycleController::OnCredentialsRequired(std::uint32_t authenticatorId,
                                                const QarnUnified::ServiceEventList& errors) {
    if (!ReportShutdownIfStopping()) {
        AskForCredentials(authenticatorId, errors);
    }
    HostLog({m_inputs.runtime, LogLevel::Trace, "LifecycleController::OnCredentialsRequired"},
            L"Exit OnCredentialsRequired Implementation");
}

// The screen's messages go through its controller, which counts them against the retry
// budget of command-line credentials. A forced sign-out's reason and an error share one
// banner, so that the error does not replace the reason.
void LifecycleController::AskForCredentials(std::uint32_t authenticatorId,
                                            const QarnUnified::ServiceEventList& errors) {
    Notify(&ILifecycleControllerObserver::OnCredentialsRequired);
    HostLog({m_inputs.runtime, LogLevel::Trace, "LifecycleController::OnCredentialsRequired"},
            L"Credentials Required Implementation: ", authenticatorId);
    Notify(&ILifecycleControllerObserver::OnCredentialsPromptShown);
    const std::shared_ptr<IAuthenticationScreenController> screen = GetNormalAuthenticationScreenController();
    if (screen) {
        ShowScreen(screen->GetView(), false);
        screen->FillAuthenticationCredentials(authenticatorId, true, true);
    }
    const std::wstring reason = std::exchange(m_pendingMessage, {});
    if (!reason.empty()) {
        HostLog({m_inputs.runtime, LogLevel::Error, "LifecycleController::OnCredentialsRequired"},
                L"LifecycleController::OnCredentialsRequired - ", reason);
    }
    const std::optional<BannerMessage> message = CredentialsMessage(reason, ErrorText(errors, {}));
    if (message && screen) {
        screen->ShowMessage(message->kind, message->text);
    }
    if (HasErrors(errors)) {
        Notify(&ILifecycleControllerObserver::OnSystemLoginFailed);
    }
}

void LifecycleController::OnSignInRequired(const QarnUnified::ServiceEventList& errors) {
    if (!ReportShutdownIfStopping()) {
        AskToSignInAgain(errors);
    }
    RunPendingReset();
    HostLog({m_inputs.runtime, LogLevel::Trace, "LifecycleController::OnSignInRequired"},
            L"Exiting OnSignInRequired");
}

void LifecycleController::AskToSignInAgain(const QarnUnified::ServiceEventList& errors) {
    HostLog({m_inputs.runtime, LogLevel::Trace, "LifecycleController::OnSignInRequired"},
            L"Entering OnSignInRequired");
    const SignInErrorScan scan = ScanSignInErrors(errors);
    for (int shown = 0; shown < scan.checkEmailShows; ++shown) {
        HostLog({m_inputs.runtime, LogLevel::Trace, "LifecycleController::OnSignInRequired"},
                L"Entering CheckEmailView");
        if (const std::shared_ptr<ICheckEmailController> checkEmail = GetCheckEmailController()) {
            ShowScreen(checkEmail->GetView(), false);
        }
    }
    if (scan.forcedSignOut) {
        HostLog({m_inputs.runtime, LogLevel::Trace, "LifecycleController::OnSignInRequired"},
                L"Forced sign out event");
    }
    if (!scan.showSignIn) {
        return;
    }
    Notify(&ILifecycleControllerObserver::OnCredentialsRequired);
    if (const std::shared_ptr<IAuthenticationScreenController> sso = GetSSOSignInScreenController()) {
        ShowScreen(sso->GetView(), false);
    }
    if (CurrentState() == QarnUnified::LifeCycleStateEnum::SIGNEDOUT) {
        HostLog({m_inputs.runtime, LogLevel::Trace, "LifecycleController::OnSignInRequired"},
                L"Signout and reset browser.");
        if (const std::shared_ptr<IBrowserController> browser = GetBrowserController()) {
            browser->ResetBrowser();
        }
    }
    const QarnUnified::ServiceEvent* first = FirstError(errors);
    const std::wstring text = first ? first->getText() : std::wstring();
    if (text.empty()) {
        m_lifecycleView->HideMessage();
        return;
    }
    HostLog({m_inputs.runtime, LogLevel::Error, "LifecycleController::OnSignInRequired"},
            L"LifecycleController::OnSignInRequired - ", text);
    m_lifecycleView->ShowMessage(GetSignInMessageType(errors), text);
}
