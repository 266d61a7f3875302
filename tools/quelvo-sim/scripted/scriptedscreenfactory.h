#pragma once
// The screens of the build for simulation: the progress and network-wait screens, as
// ScriptedScreen; no other screen exists yet. It keeps the screens it made, so that the
// simulated client can see which one is shown.

#include <memory>
#include <string>
#include <vector>

#include "lifecycle/ilifecyclescreenfactory.h"
#include "scriptedscreen.h"

class ScriptedScreenFactory final : public ILifecycleScreenFactory {
public:
    std::shared_ptr<IBrowserController> CreateBrowser(const ScreenInputs&) override { return nullptr; }
    std::shared_ptr<IEmailScreenController> CreateEmailScreen(const ScreenInputs&) override { return nullptr; }
    std::shared_ptr<ICheckEmailController> CreateCheckEmailScreen(const ScreenInputs&) override { return nullptr; }
    std::shared_ptr<ISpinnerScreenController> CreateSpinnerScreen(const ScreenInputs&) override;
    std::shared_ptr<INetworkScreenController> CreateNetworkScreen(const ScreenInputs&) override;
    std::shared_ptr<IAuthenticationScreenController> CreateNormalAuthenticationScreen(const ScreenInputs&) override {
        return nullptr;
    }
    std::shared_ptr<IAuthenticationScreenController> CreateSSOSignInScreen(const ScreenInputs&) override {
        return nullptr;
    }
    std::shared_ptr<IManualSettingsController> CreateManualSettings(const ScreenInputs&) override { return nullptr; }
    std::shared_ptr<IResetQuelvoController> CreateResetQuelvo(const ScreenInputs&, bool) override { return nullptr; }
    std::shared_ptr<ISessionExpiryController> CreateSessionExpiry(const ScreenInputs&) override { return nullptr; }
    std::shared_ptr<ISessionAboutExpiryController> CreateSessionAboutExpiry(const ScreenInputs&) override {
        return nullptr;
    }

    // The screen shown now, described; "none" while none is.
    std::string DescribeShown() const;

private:
    std::shared_ptr<ScriptedScreen> Make(std::string name);

    std::vector<std::weak_ptr<ScriptedScreen>> m_screens;
};
