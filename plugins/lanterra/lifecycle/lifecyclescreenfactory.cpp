#include "lifecycle/lifecyclescreenfactory.h"

#include "signin/promptscreens.h"

std::shared_ptr<IBrowserController> LifecycleScreenFactory::CreateBrowser(const ScreenInputs&) {
    return nullptr;
}

std::shared_ptr<IEmailScreenController> LifecycleScreenFactory::CreateEmailScreen(const ScreenInputs&) {
    return nullptr;
}

std::shared_ptr<ICheckEmailController> LifecycleScreenFactory::CreateCheckEmailScreen(const ScreenInputs&) {
    return nullptr;
}

std::shared_ptr<ISpinnerScreenController> LifecycleScreenFactory::CreateSpinnerScreen(const ScreenInputs&) {
    return nullptr;
}

std::shared_ptr<INetworkScreenController> LifecycleScreenFactory::CreateNetworkScreen(const ScreenInputs&) {
    return nullptr;
}

std::shared_ptr<IAuthenticationScreenController> LifecycleScreenFactory::CreateNormalAuthenticationScreen(
    const ScreenInputs&) {
    return nullptr;
}

std::shared_ptr<IAuthenticationScreenController> LifecycleScreenFactory::CreateSSOSignInScreen(
    const ScreenInputs&) {
    return nullptr;
}

std::shared_ptr<IManualSettingsController> LifecycleScreenFactory::CreateManualSettings(const ScreenInputs&) {
    return nullptr;
}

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
