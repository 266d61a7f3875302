#pragma once
// The library's screen factory: each sign-in screen's view and controller, wired
// together, from the life-cycle controller's inputs. The single-sign-on browser is its
// view (given the hub window, for its restore from the notification area and the
// service factory of its engines) and its controller, made in that order. The build for
// simulation gives two screens of its own over it.

#include <memory>

#include "browser/ibrowserhubwindow.h"
#include "lifecycle/ilifecyclescreenfactory.h"

class LifecycleScreenFactory : public ILifecycleScreenFactory {
public:
    // The hub window may be empty: the browser is then shown without the restore. It is
    // held weakly, as the screens' inputs hold it: the hub window owns the life cycle,
    // which owns this factory.
    explicit LifecycleScreenFactory(std::weak_ptr<IBrowserHubWindow> hubWindow = {})
        : m_hubWindow(std::move(hubWindow)) {}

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

private:
    std::weak_ptr<IBrowserHubWindow> m_hubWindow;
};
