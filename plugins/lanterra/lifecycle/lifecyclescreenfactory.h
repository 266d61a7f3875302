#pragma once
// The library's screen factory: each sign-in screen's view and controller, wired
// together, from the life-cycle controller's inputs. The browser is not built yet: it
// gives nothing, and the life-cycle controller runs without it. The build for
// simulation gives two screens of its own over it.

#include "lifecycle/ilifecyclescreenfactory.h"

class LifecycleScreenFactory : public ILifecycleScreenFactory {
public:
    std::shared_ptr<IBrowserController> CreateBrowser(const ScreenInputs& inputs) override;
    std::shared_ptr<IEmailScreenController> CreateEmailScreen(const ScreenInputs& inputs) override;
    std::shared_ptr<ICheckEmailController> CreateCheckEmailScreen(const ScreenInputs& inputs) override;
    std::shared_ptr<ISpinnerScreenController> CreateSpinnerScreen(const ScreenInputs& inputs) override;
    std::shared_ptr<INetworkScreenController> CreateNetworkScreen(const ScreenInputs& inputs) override;
    std::shared_ptr<IAuthenticationScreenController> CreateNormalAuthenticationScreen(
        const ScreenInputs& inputs) override;
    std::shared_ptr<IAuthenticationScreenController> CreateSSOSignInScreen(
        const ScreenInputs& inputs) override;
    std::shared_ptr<IManualSettingsController> CreateManualSettings(const ScreenInputs& inputs) override;
    std::shared_ptr<IResetQuelvoController> CreateResetQuelvo(const ScreenInputs& inputs,
                                                              bool certificateVariant) override;
    std::shared_ptr<ISessionExpiryController> CreateSessionExpiry(const ScreenInputs& inputs) override;
    std::shared_ptr<ISessionAboutExpiryController> CreateSessionAboutExpiry(
        const ScreenInputs& inputs) override;
};
