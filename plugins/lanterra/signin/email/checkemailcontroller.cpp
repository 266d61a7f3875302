/*
 * Drives the screen that asks the user to follow an activation link sent by mail. Create checks
 * what it is given and builds the controller through the shared factory function. Presses on the
 * screen go on to the controller's observers as either a retry or a reset, and the message text is
 * composed from the account's email address.
 */
#include "signin/email/checkemailcontroller.h"

#include <utility>

#include "plekcoreutils/stringutils.h"
#include "signin/email/icheckemailcontrolleroberver.h"
#include "signin/screencontrollerfactory.h"
#include "text/resourcestrings.h"

namespace {

constexpr UINT kMessageText = 242;  // "Click the link we've sent to %s to activate your account"

}  // namespace

std::shared_ptr<CheckEmailController> CheckEmailController::Create(
    const std::shared_ptr<ICheckEmailView>& view, std::shared_ptr<QarnUnified::SystemService> system,
    std::shared_ptr<Resource::IResourceLoader> resourceLoader, IPluginRuntime* runtime) {
    // The runtime has to be given although the controller receives and keeps only the other three.
    if (!view || !system || !resourceLoader || runtime == nullptr) {
        return nullptr;
    }
    return MakeScreenController<CheckEmailController, ICheckEmailViewOberver>(view, std::move(system),
                                                                              std::move(resourceLoader));
}

CheckEmailController::CheckEmailController(std::shared_ptr<ICheckEmailView> view,
                                           std::shared_ptr<QarnUnified::SystemService> system,
                                           std::shared_ptr<Resource::IResourceLoader> resourceLoader)
    : m_system(std::move(system)), m_resourceLoader(std::move(resourceLoader)), m_view(std::move(view)) {}

// The resend link only retries the sign-in; the framework decides what follows.
void CheckEmailController::OnAlreadyVerifiedPressed() {
    Notify(&ICheckEmailControllerOberver::OnRetryPressed);
}

void CheckEmailController::OnResendVerificationPressed() {
    Notify(&ICheckEmailControllerOberver::OnRetryPressed);
}

void CheckEmailController::OnSwitchAccountPressed() {
    Notify(&ICheckEmailControllerOberver::OnResetButtonPressed);
}

// The address is converted to wide characters and takes the place of %s in text 242. m_system and
// m_view are dereferenced unchecked, relying on Create having refused null.
void CheckEmailController::FillMessageText() {
    const std::wstring address = PlekCoreUtils::toWideString(m_system->getEmailAddress());
    m_view->SetMessageText(GetResourceString(kMessageText, {address}, m_resourceLoader));
}
