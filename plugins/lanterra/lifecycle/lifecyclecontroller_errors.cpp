// LifecycleController: the framework's errors as banner messages.

#include "common/hostlog.h"
#include "common/pluginmodule.h"
#include "lifecycle/bannertexts.h"
#include "lifecycle/lifecyclecontroller.h"
#include "oq/vexalocalizationhelper.h"
#include "plekcoreutils/stringutils.h"

namespace {

// Turns the first entry of an error list into banner text, adds a reset hint when one is due, and
// picks the banner kind for the request to sign in again. DisplayError sends the text to the
// life-cycle view, while the credentials request takes it from ErrorText and joins it to a
// sign-out reason first. Later entries of a list are not read.
constexpr UINT kResetHintText = 231;
constexpr int kNoResetHintCode = 1007;
constexpr int kNoResetHintSecondaryCode = 1000;
constexpr int kForcedSignOutCategory = 2;

// The list keeps ownership, so the pointer is good only while the list holds the event.
const QarnUnified::ServiceEvent* FirstError(const QarnUnified::ServiceEventList& errors) {
    return errors && !errors->empty() ? errors->front().get() : nullptr;
}

bool FrameworkAdvisesReset(const std::shared_ptr<QarnUnified::SystemService>& system) {
    const std::shared_ptr<QarnUnified::ResetAdvisor> advisor = system ? system->getResetAdvisor() : nullptr;
    return advisor && advisor->getAdvice();
}

}  // namespace

// An empty text leaves a banner that is already up as it is.
void LifecycleController::DisplayError(const QarnUnified::ServiceEventList& errors,
                                       const std::wstring& setupText) {
    const std::wstring text = ErrorText(errors, setupText);
    if (text.empty()) {
        return;
    }
    m_lifecycleView->ShowMessage(IMessageDisplay::Error, text);
}

// Logged as the error display's line whenever there is a text to show.
std::wstring LifecycleController::ErrorText(const QarnUnified::ServiceEventList& errors,
                                            const std::wstring& setupText) const {
    const QarnUnified::ServiceEvent* first = FirstError(errors);
    const std::wstring resetHint =
        IsResetHintNeeded(m_inputs.system, errors)
            ? PlekCoreUtils::toWideString(
                  VEXALocalizationHelper::GetLocalizedString(PluginModule::Instance(), kResetHintText))
            : std::wstring();
    const std::wstring text =
        ComposeErrorText(first ? first->getText() : std::wstring(), setupText, resetHint);
    if (!text.empty()) {
        HostLog({m_inputs.runtime, LogLevel::Error, "LifecycleController::DisplayError"},
                L"LifecycleController::DisplayError - ", text);
    }
    return text;
}

bool LifecycleController::IsResetHintNeeded(const std::shared_ptr<QarnUnified::SystemService>& system,
                                            const QarnUnified::ServiceEventList& errors) {
    const QarnUnified::ServiceEvent* first = FirstError(errors);
    if (!FrameworkAdvisesReset(system) || first == nullptr) {
        return false;
    }
    // Both codes must match: 1007 with secondary code 1000 never gets the hint, while 1007 with
    // another secondary code still follows the event's own recommendation.
    const bool exempt =
        first->getSecondaryCode() == kNoResetHintSecondaryCode && first->getCode() == kNoResetHintCode;
    return !exempt && first->isResetRecommended();
}

int LifecycleController::GetSignInMessageType(const QarnUnified::ServiceEventList& errors) {
    const QarnUnified::ServiceEvent* first = FirstError(errors);
    // Category 2 with reason 4 or 6 gives Information; category 2 with reason 5, or reason 4 in
    // another category, gives Error.
    const bool notice = first != nullptr && first->getCategory() == kForcedSignOutCategory &&
                        (first->getReason() == 4 || first->getReason() == 6);
    return notice ? IMessageDisplay::Information : IMessageDisplay::Error;
}
