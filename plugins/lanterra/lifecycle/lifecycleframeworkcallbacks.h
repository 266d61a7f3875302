#pragma once
// What the life-cycle controller hands to the framework: the life-cycle callback (with
// every start of the life cycle) and the two session prompt callbacks. The framework
// calls them on a thread of its own and keeps them as long as it likes, also after the
// plug-in is unloaded; so they hold the controller weakly and post each request to the
// UI queue through the dispatch helper, where it reaches the controller if it is still
// there.

#include <memory>

#include "qarn/lifecyclecallbacks.h"

class LifecycleController;

class LifecycleFrameworkCallbacks final : public QarnUnified::LifeCycleCallback,
                                          public QarnUnified::SSOSessionExpiryPromptCallback,
                                          public QarnUnified::RefreshTokenAboutToExpirePromptCallback {
public:
    explicit LifecycleFrameworkCallbacks(std::weak_ptr<LifecycleController> controller)
        : m_controller(std::move(controller)) {}

    std::string getName() const override { return LifeCycleCallback::getName(); }

    void OnSignedIn() override;
    void OnSSOBrowserRequired() override;
    void OnUserProfileEmailAddressRequired(QarnUnified::ServiceEventList errors) override;
    void OnCredentialsRequired(std::uint32_t authenticatorId, QarnUnified::ServiceEventList errors) override;
    void OnSignInRequired(QarnUnified::ServiceEventList errors) override;

    void OnSSOSessionExpiryPromptRequired() override;
    void OnRefreshTokenAboutToExpirePromptRequired() override;

private:
    std::weak_ptr<LifecycleController> m_controller;
};
