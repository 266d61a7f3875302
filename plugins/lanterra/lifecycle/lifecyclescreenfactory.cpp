/*
 * Builds the sign-in screens on request. Apart from the browser, which is put together here, each
 * method hands the inputs to the Make function of that screen and returns its result, so the
 * wiring of view and controller lies there. Nothing is cached: a second call asks for a second
 * screen, and keeping the first is the caller's part.
 */
#include "lifecycle/lifecyclescreenfactory.h"

#include "browser/browsercontroller.h"
#include "browser/browserview.h"
#include "signin/advancedsettings/manualsettingsscreen.h"
#include "signin/email/emailscreens.h"
#include "signin/networkwait/waitingscreens.h"
#include "signin/password/normalauthenticationscreen.h"
#include "signin/prompts/promptscreens.h"
#include "signin/sso/ssosigninscreen.h"

std::shared_ptr<IBrowserController> LifecycleScreenFactory::CreateBrowser(const ScreenInputs& inputs) {
    // The browser alone needs the hub window, which is not among the screen inputs and so comes
    // from the factory's own weak pointer.
    std::shared_ptr<BrowserView> view = BrowserView::Create(inputs.runtime, inputs.logger, m_hubWindow);
    // The controller takes the view over; after the move the local pointer is empty and must not
    // be used.
    return BrowserController::Create(std::move(view), inputs.system, inputs.config, inputs.logger);
}

std::shared_ptr<IEmailScreenController> LifecycleScreenFactory::CreateEmailScreen(
    const ScreenInputs& inputs) {
    return MakeEmailScreen(inputs);
}

std::shared_ptr<ICheckEmailController> LifecycleScreenFactory::CreateCheckEmailScreen(
    const ScreenInputs& inputs) {
    return MakeCheckEmailScreen(inputs);
}

std::shared_ptr<ISpinnerScreenController> LifecycleScreenFactory::CreateSpinnerScreen(
    const ScreenInputs& inputs) {
    return MakeSpinnerScreen(inputs);
}

std::shared_ptr<INetworkScreenController> LifecycleScreenFactory::CreateNetworkScreen(
    const ScreenInputs& inputs) {
    return MakeNetworkScreen(inputs);
}

std::shared_ptr<IAuthenticationScreenController> LifecycleScreenFactory::CreateNormalAuthenticationScreen(
    const ScreenInputs& inputs) {
    return MakeNormalAuthenticationScreen(inputs);
}

// Returns the same interface as the user-name-and-password screen, so the caller can keep and
// observe both in the same way.
std::shared_ptr<IAuthenticationScreenController> LifecycleScreenFactory::CreateSSOSignInScreen(
    const ScreenInputs& inputs) {
    return MakeSSOSignInScreen(inputs);
}

std::shared_ptr<IManualSettingsController> LifecycleScreenFactory::CreateManualSettings(
    const ScreenInputs& inputs) {
    return MakeManualSettingsScreen(inputs);
}

// The flag goes on unchanged: false gives the plain confirmation, true the one that asks about the
// secure-phone certificate.
std::shared_ptr<IResetQuelvoController> LifecycleScreenFactory::CreateResetQuelvo(const ScreenInputs& inputs,
                                                                                  bool certificateVariant) {
    return MakeResetQuelvoScreen(inputs, certificateVariant);
}

std::shared_ptr<ISessionExpiryController> LifecycleScreenFactory::CreateSessionExpiry(
    const ScreenInputs& inputs) {
    return MakeSessionExpiryScreen(inputs);
}

std::shared_ptr<ISessionAboutExpiryController> LifecycleScreenFactory::CreateSessionAboutExpiry(
    const ScreenInputs& inputs) {
    return MakeSessionAboutExpiryScreen(inputs);
}
