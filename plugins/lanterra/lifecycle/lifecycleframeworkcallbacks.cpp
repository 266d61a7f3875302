/*
 * Moves the framework's callbacks over to the UI thread: each one wraps its arguments, if it has
 * some, in a lambda and gives it with the weak controller pointer to DispatchToUiThread, which
 * leads to the controller method of the same name. The callbacks return nothing, so the framework
 * learns no outcome from them.
 */
#include "lifecycle/lifecycleframeworkcallbacks.h"

#include "common/uithreaddispatch.h"
#include "lifecycle/lifecyclecontroller.h"

void LifecycleFrameworkCallbacks::OnSignedIn() {
    DispatchToUiThread(m_controller, [](LifecycleController& controller) { controller.OnSignedIn(); });
}

void LifecycleFrameworkCallbacks::OnSSOBrowserRequired() {
    DispatchToUiThread(m_controller,
                       [](LifecycleController& controller) { controller.OnSSOBrowserRequired(); });
}

void LifecycleFrameworkCallbacks::OnUserProfileEmailAddressRequired(QarnUnified::ServiceEventList errors) {
    // The list is moved into the lambda, which owns it while the request waits; a reference to the
    // parameter would dangle once this callback has returned.
    DispatchToUiThread(m_controller, [errors = std::move(errors)](LifecycleController& controller) {
        controller.OnUserProfileEmailAddressRequired(errors);
    });
}

void LifecycleFrameworkCallbacks::OnCredentialsRequired(std::uint32_t authenticatorId,
                                                        QarnUnified::ServiceEventList errors) {
    // The number and the list travel in one lambda, so the controller gets the errors together
    // with the authenticator they came with.
    DispatchToUiThread(m_controller,
                       [authenticatorId, errors = std::move(errors)](LifecycleController& controller) {
                           controller.OnCredentialsRequired(authenticatorId, errors);
                       });
}

void LifecycleFrameworkCallbacks::OnSignInRequired(QarnUnified::ServiceEventList errors) {
    DispatchToUiThread(m_controller, [errors = std::move(errors)](LifecycleController& controller) {
        controller.OnSignInRequired(errors);
    });
}

void LifecycleFrameworkCallbacks::OnSSOSessionExpiryPromptRequired() {
    DispatchToUiThread(
        m_controller, [](LifecycleController& controller) { controller.OnSSOSessionExpiryPromptRequired(); });
}

void LifecycleFrameworkCallbacks::OnRefreshTokenAboutToExpirePromptRequired() {
    DispatchToUiThread(m_controller, [](LifecycleController& controller) {
        controller.OnRefreshTokenAboutToExpirePromptRequired();
    });
}
