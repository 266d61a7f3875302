#pragma once
// The library's screen factory. The sign-in screens are built by the changes that bring
// them; until then it gives none, and the life-cycle controller runs without them. The
// build for simulation gives two screens of its own over it.

#include "lifecycle/ilifecyclescreenfactory.h"

class LifecycleScreenFactory : public ILifecycleScreenFactory {
public:
    std::shared_ptr<IBrowserController> CreateBrowser(const ScreenInputs&) override { return nullptr; }
    std::shared_ptr<IEmailScreenController> CreateEmailScreen(const ScreenInputs&) override {
        return nullptr;
    }
    std::shared_ptr<ICheckEmailController> CreateCheckEmailScreen(const ScreenInputs&) override {
        return nullptr;
    }
    std::shared_ptr<ISpinnerScreenController> CreateSpinnerScreen(const ScreenInputs&) override {
        return nullptr;
    }
    std::shared_ptr<INetworkScreenController> CreateNetworkScreen(const ScreenInputs&) override {
        return nullptr;
    }
    std::shared_ptr<IAuthenticationScreenController> CreateNormalAuthenticationScreen(
        const ScreenInputs&) override {
        return nullptr;
    }
    std::shared_ptr<IAuthenticationScreenController> CreateSSOSignInScreen(const ScreenInputs&) override {
        return nullptr;
    }
    std::shared_ptr<IManualSettingsController> CreateManualSettings(const ScreenInputs&) override {
        return nullptr;
    }
    std::shared_ptr<IResetQuelvoController> CreateResetQuelvo(const ScreenInputs&, bool) override {
        return nullptr;
    }
    std::shared_ptr<ISessionExpiryController> CreateSessionExpiry(const ScreenInputs&) override {
        return nullptr;
    }
    std::shared_ptr<ISessionAboutExpiryController> CreateSessionAboutExpiry(const ScreenInputs&) override {
        return nullptr;
    }
};
